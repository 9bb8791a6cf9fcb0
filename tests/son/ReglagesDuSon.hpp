#pragma once

#include <filesystem>
#include <memory>

#include <nlohmann/json.hpp>

#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "son/ConsoleDeMixage.hpp"

// For the life of a test: the player's settings from a store in memory, both switches on, and a
// console emptied at the end.
class ReglagesDuSon {
    // Reads French settings; writes go to the folder of the store it replaces, if it had one (a
    // level ended in survival stores its progress at once).
    struct MagasinFixe : GestionnaireDeSauvegarde {
        explicit MagasinFixe(std::filesystem::path dossier) : GestionnaireDeSauvegarde(std::move(dossier)) {}
        nlohmann::json faisChargement(std::string_view) override { return {{"langue", "fr_FR"}}; }
    };

public:
    ReglagesDuSon() {
        GestionnaireDeSauvegarde::definisInstance(
            std::make_unique<MagasinFixe>(GestionnaireDeSauvegarde::instance().dossier()));
        ConfigurationDuJeu::stoppe();
        definis(true, true);
    }
    ~ReglagesDuSon() {
        for (const auto& son : ConsoleDeMixage::instance().sonsEnJeu()) ConsoleDeMixage::instance().stoppe(son);
        ConfigurationDuJeu::stoppe();
        GestionnaireDeSauvegarde::stoppe();
    }
    ReglagesDuSon(const ReglagesDuSon&) = delete;
    ReglagesDuSon& operator=(const ReglagesDuSon&) = delete;

    static void definis(bool bruitages, bool musique) {
        ConfigurationDuJeu::instance().bruitagesActives = bruitages;
        ConfigurationDuJeu::instance().musiqueActivee = musique;
    }
};
