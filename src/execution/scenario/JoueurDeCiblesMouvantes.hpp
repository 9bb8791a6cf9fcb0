#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "evenement/EcouteurDEvenement.hpp"
#include "execution/scenario/JoueurSpecial.hpp"

class CibleMouvante;
class NiveauAvecAnnonce;

// Moving targets under an announced direction: it shoots only at a target on the move, or about
// to move, that faces the announced way, leading it by the flight time so that the shot lands
// while it still moves. A rule lasts at least a few seconds: a shot must land before the rule in
// force may change, counted from the announcement it heard (none heard yet, no shot).
class JoueurDeCiblesMouvantes : public JoueurSpecial, public EcouteurDEvenement {
public:
    explicit JoueurDeCiblesMouvantes(const NiveauAvecAnnonce& niveau);
    ~JoueurDeCiblesMouvantes() override;

    std::optional<Choix> choisis(double maintenant, const Balistique& balistique) override;
    void evenementSurvenu(const Evenement& evenement, const Charge& charge) override;

private:
    void aRegarde(double maintenant) override;
    // Where the target stands dans seconds from now, when it can be hit then.
    std::optional<engine::Point> predit(const CibleMouvante& cible, double maintenant, double dans) const;
    bool reservee(const Touchable* cible) const;

    const NiveauAvecAnnonce& niveau_;
    bool annonceEntendue_ = false;
    std::optional<double> derniereAnnonce_;
    // A target already aimed at, until its shot has landed (a list kept: the bot plays through
    // benchmarks that count allocations).
    std::vector<std::pair<const Touchable*, double>> reservees_;
};
