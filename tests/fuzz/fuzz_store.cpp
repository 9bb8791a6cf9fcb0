// The save file as a damaged or hostile disk could hold it, read at start-up by the game's own
// readers (the store, the settings, the progress), both as the file and as the backup behind a
// damaged file; then saved as the game saves and read back by a new run.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "configuration/VerificateurDeResourcesSupportees.hpp"
#include "engine/Log.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "niveau/PaquetDeNiveaux.hpp"
#include "reglesDuJeu/Progression.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* NIVEAUX = PaquetDeNiveaux::DOSSIER;

void require(bool condition) {
    if (!condition) __builtin_trap();
}

// In memory where the system has it: every run writes, syncs and renames files.
const fs::path& racine() {
    static const fs::path chemin = [] {
        const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        return base / ("moonpebble-fuzz-store-" + std::to_string(::getpid()));
    }();
    return chemin;
}

fs::path dossier() { return racine() / "sauvegarde"; }

void ecris(const fs::path& chemin, std::string_view octets) {
    std::ofstream(chemin, std::ios::binary).write(octets.data(), static_cast<std::streamsize>(octets.size()));
}

// A package of two levels, loaded once as start-up loads it: the progress has levels to unlock.
void catalogue() {
    static engine::FrameQueue file;
    const fs::path niveaux = racine() / "paquet" / NIVEAUX;
    fs::create_directories(niveaux);
    ecris(niveaux / "commun.json", R"({"id": "commun"})");
    for (const char* id : {"bus", "salleDeClasse"})
        ecris(niveaux / (std::string(id) + ".json"), PaquetDeNiveaux::jouable(id));
    VerificateurDeResourcesSupportees::definisDossierDuPaquet(racine() / "paquet");
    ChargementDeRessource::definisFileDAttente(&file);
    ChargeurDeNiveau::initialise(NIVEAUX);
    bool termine = false;
    ChargeurDeNiveau::instance().assureNiveauxEnCache([&] { termine = true; });
    for (int image = 0; image < 10 && !termine; ++image) file.drain();
    require(termine);
    Niveaux::instance().initialiseLesNiveauxDisponibles();
    require(Niveaux::instance().niveauxAPlat().size() == 2);
}

// A new run on the folder: the store opened again, each record read again at its first use.
void nouvelleExecution() {
    ConfigurationDuJeu::stoppe();
    Progression::stoppe();
    GestionnaireDeSauvegarde::initialise(dossier());
}

// Whatever the file held, the player can play: a language, a level unlocked in each difficulty,
// and no count, score or time that no play makes.
void verifieCeQuiEstLu() {
    require(ConfigurationDuJeu::instance().langue != nullptr);
    Progression& progression = Progression::instance();
    constexpr int plusGrand = std::numeric_limits<int>::max() / 2;
    for (const ProgressionDifficulte* d : {&progression.facile, &progression.normal, &progression.difficile}) {
        require(std::any_of(d->niveauxDebloques.begin(), d->niveauxDebloques.end(),
                            [](const std::string& id) { return id == "bus" || id == "salleDeClasse"; }));
        for (const auto* table : {&d->compteursJoue, &d->scoresMaxEnTimeAttack, &d->scoresAAtteindreEnSurvie})
            for (const auto& [id, n] : *table) require(n >= 0 && n <= plusGrand);
        for (const auto& [id, temps] : d->tempsMinEnTimeAttack) require(temps >= 0);
    }
}

void litPuisSauvegarde(std::string_view fichier, const std::string_view* secours) {
    std::error_code erreur;
    fs::remove_all(dossier(), erreur);
    fs::create_directories(dossier(), erreur);
    ecris(dossier() / "JeuVidéo.json", fichier);
    if (secours) ecris(dossier() / "JeuVidéo.json.bak", *secours);

    nouvelleExecution();
    verifieCeQuiEstLu();
    const nlohmann::json reglages = ConfigurationDuJeu::instance().sauvegarde();
    const nlohmann::json progres = Progression::instance().sauvegarde();
    // Saved as the options screen and a level's end save them, then read back the same by a new run.
    require(ConfigurationDuJeu::instance().sauvegardeToi());
    require(Progression::instance().sauvegardeToi());
    require(GestionnaireDeSauvegarde::instance().attendsLesEcritures());
    nouvelleExecution();
    require(ConfigurationDuJeu::instance().sauvegarde() == reglages);
    require(Progression::instance().sauvegarde() == progres);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Diagnostics are the expected answer to bad input: millions of them would only slow the run.
    engine::log::setHandler([](const engine::log::Entry&) {});
    catalogue();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view octets(reinterpret_cast<const char*>(data), size);
    litPuisSauvegarde(octets, nullptr);
    // The same bytes as the backup of a file cut short.
    const std::string_view secours = octets;
    litPuisSauvegarde("{\"Configuration du jeu\":", &secours);
    return 0;
}
