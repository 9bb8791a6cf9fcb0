#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "configuration/PaquetTemporaire.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "ressource/ChargementDeRessource.hpp"

// A package of its own holding the level files a test writes, loaded through the real loader on
// a frame queue of the test's own. Puts back a fresh loader and catalogue when it goes.
class PaquetDeNiveaux {
public:
    static constexpr const char* DOSSIER = "assetsLocaux/multiratio/niveau1_77";

    PaquetDeNiveaux() : paquet_({DOSSIER}) {
        ChargementDeRessource::definisFileDAttente(&file_);
        ChargeurDeNiveau::initialise(DOSSIER);
        Niveaux::definisInstance(nullptr);
    }
    ~PaquetDeNiveaux() {
        ChargeurDeNiveau::initialise("");
        Niveaux::definisInstance(nullptr);
        ChargementDeRessource::definisFileDAttente(nullptr);
    }
    PaquetDeNiveaux(const PaquetDeNiveaux&) = delete;
    PaquetDeNiveaux& operator=(const PaquetDeNiveaux&) = delete;

    void ecris(std::string_view id, std::string_view texte) const {
        std::ofstream(paquet_.racine() / DOSSIER / (std::string(id) + ".json"), std::ios::binary) << texte;
    }
    // A level the loader's checks let through: rules for both modes, one target, a projectile.
    void ecrisJouable(std::string_view id) const { ecris(id, jouable(id)); }
    static std::string jouable(std::string_view id) {
        const std::string nom(id);
        return R"({"id": ")" + nom + R"(", "reglesDuJeu": {"type": "standard", "scoreAAtteindre": 1200,
            "nombreDeVies": 3, "temps": 120, "objectifTimeAttack": "score"},
            "cibles": [{"nom": "cible", "groupe": ")" +
               nom + R"(", "x": 100, "y": 300, "largeur": 100, "hauteur": 100}],
            "projectile": {"nom": "projectile", "groupe": "commun", "largeur": 50, "hauteur": 50}})";
    }
    std::filesystem::path chemin(std::string_view id) const {
        return paquet_.racine() / DOSSIER / (std::string(id) + ".json");
    }

    // Caches the files and builds the available levels, as start-up does; false when the batch
    // never completed.
    bool charge() {
        bool termine = false;
        ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
        for (int image = 0; image < 10 && !termine; ++image) file_.drain();
        if (termine) Niveaux::instance().initialiseLesNiveauxDisponibles();
        return termine;
    }

    engine::FrameQueue& file() { return file_; }
    PaquetTemporaire& paquet() { return paquet_; }

private:
    PaquetTemporaire paquet_;
    engine::FrameQueue file_;
};
