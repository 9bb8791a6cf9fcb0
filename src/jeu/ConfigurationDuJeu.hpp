#pragma once

#include <memory>
#include <optional>
#include <string>

#include "jeu/sauvegarde/AvecSauvegarde.hpp"
#include "outils/Service.hpp"

class Langue;

// The player's choices. The game mode and the difficulty last for the run; the two sound switches
// and the language are stored under "Configuration du jeu" by the options screen, after each change.
//
// A service made and loaded from the store at the first call of instance(); the first call needs
// the platform variant when the store holds no valid language, to find the user's. stoppe() drops
// the record; the next instance() loads it again (a new run, tests).
class ConfigurationDuJeu : public AvecSauvegarde, public Service<ConfigurationDuJeu, Presence::Toujours> {
public:
    static std::unique_ptr<ConfigurationDuJeu> parDefaut();

    // With the defaults: effects and music on, English; nothing is read.
    ConfigurationDuJeu();

    // "survie" or "timeAttack"; unset until the mode screen sets it.
    std::optional<std::string> mode;
    // "facile", "normal" or "difficile"; unset until the difficulty screen sets it.
    std::optional<std::string> difficulte;
    bool bruitagesActives = true;
    bool musiqueActivee = true;
    // Never null.
    const Langue* langue;

    std::string cle() const override;
    // The three stored fields, all at once; never the mode nor the difficulty.
    nlohmann::json sauvegarde() const override;
    // Missing or unusable fields take effects on, music on and the user's language.
    void sauvegarde(const nlohmann::json& objet) override;
};
