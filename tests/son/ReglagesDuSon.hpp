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
    // Holds French settings and writes nothing anywhere.
    struct MagasinFixe : GestionnaireDeSauvegarde {
        MagasinFixe() : GestionnaireDeSauvegarde(std::filesystem::path{}) {}
        nlohmann::json faisChargement(std::string_view) override { return {{"langue", "fr_FR"}}; }
    };

public:
    ReglagesDuSon() {
        GestionnaireDeSauvegarde::definisInstance(std::make_unique<MagasinFixe>());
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
