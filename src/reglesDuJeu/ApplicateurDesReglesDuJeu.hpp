#pragma once

#include <memory>

#include "niveau/DescriptionNiveau.hpp"
#include "outils/Service.hpp"
#include "reglesDuJeu/Score.hpp"

class ConfigurationDuJeu;
class Difficulte;
class Mode;
class TypeDeNiveau;

// The rules of the level in play: its difficulty, its mode and its type, made at the launch and
// stopped at the quit; it answers the level's screens about score, lives and time.
// A service, null outside a level.
class ApplicateurDesReglesDuJeu : public Service<ApplicateurDesReglesDuJeu> {
public:
    // Makes the three from the settings and the level's rules, then starts the difficulty (its
    // tuning is merged here), the mode and the type, in that order. Throws std::invalid_argument,
    // with nothing left listening, when the settings or the level name no known mode, difficulty
    // or level type.
    static void initialise(const DescriptionNiveau& description, const ConfigurationDuJeu& configuration);
    // stoppe() stops the type, the difficulty and the mode, then drops them.
    void quandStoppe();

    ~ApplicateurDesReglesDuJeu();

    const Score& score() const;
    int pointsDeVie() const;
    int pointsDeVieInitiaux() const;
    double tempsRestant() const;
    double tempsEcoule() const;
    bool tempsLimite() const;
    bool pointsDeVieLimite() const;
    bool privilegieLeTemps() const;
    bool privilegieLeScore() const;
    bool pauseOpaque() const;

    Mode& mode() const { return *mode_; }
    TypeDeNiveau& typeDeNiveau() const { return *type_; }
    Difficulte& difficulte() const { return *difficulte_; }

private:
    ApplicateurDesReglesDuJeu() = default;

    DescriptionNiveau description_;
    std::unique_ptr<Difficulte> difficulte_;
    std::unique_ptr<Mode> mode_;
    std::unique_ptr<TypeDeNiveau> type_;
};
