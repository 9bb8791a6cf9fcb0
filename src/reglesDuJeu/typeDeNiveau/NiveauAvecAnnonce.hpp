#pragma once

#include <memory>
#include <optional>

#include "niveau/Regle.hpp"
#include "reglesDuJeu/typeDeNiveau/TypeDeNiveau.hpp"

class Chronometre;
class Cible;

// A rule drawn at random times and announced; a hit counts bonus when the target meets the rule
// in force. With no rule to draw there is no announcement, and hits count as in a standard level.
class NiveauAvecAnnonce : public TypeDeNiveau {
public:
    NiveauAvecAnnonce();
    ~NiveauAvecAnnonce() override;

    void stoppeToi() override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

    // The rule announced last; none before the first announcement.
    const std::optional<Regle>& regleCourante() const { return regleCourante_; }

protected:
    void faisLInitialisation() override;
    void niveauPret() override;

private:
    void changementDeRegle();
    void stoppeLesChronometres();
    void decide(Cible& cible);

    std::optional<Regle> regleCourante_;
    std::unique_ptr<Chronometre> chronometre_;
    // The timer whose expiry made the current change: it is still running its function then.
    std::unique_ptr<Chronometre> ancienChronometre_;
};
