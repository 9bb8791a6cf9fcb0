#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "MoonPebble.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/scenario/Scenario.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "execution/scenario/CommandesDeScenario.hpp"

// The real game in this process, on SDL's dummy video driver, on a screen of the given size and a
// fresh save folder, with the game's own scenario commands ("level", "bot") as the shipped binary
// has them. Without real time (as scenarios run), a picture asked for arrives at the next frame;
// in real time (as the shipped game runs), at the first frame after it is decoded.
struct PartieEnCours {
    std::unique_ptr<ExecutionDuJeu> execution;
    std::unique_ptr<engine::ScenarioRunner> lecteur;
    // Of this process: runs at the same moment keep apart. Removed at the end.
    std::filesystem::path dossier;

    // Games measured side by side each take a name of their own for their folders.
    PartieEnCours(int largeur, int hauteur, bool tempsReel = false, const std::string& nom = "partie")
        : tempsReel_(tempsReel) {
        dossier =
            std::filesystem::temp_directory_path() / ("moonpebble-bench-" + nom + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dossier);
        OptionsDeLancement options;
        options.largeurEcran = largeur;
        options.hauteurEcran = hauteur;
        options.dossierDeSauvegarde = (dossier / "sauvegarde").string();
        options.graine = 1;
        ExecutionDuJeu::oublieLesServices();
        if (tempsReel) setenv("SDL_VIDEODRIVER", "dummy", 1);
        // In real time on the dummy driver: the bench drives the unseen window itself.
        execution = std::make_unique<ExecutionDuJeu>(options, MOONPEBBLE_PACKAGE_DIR, !tempsReel, false);
        lecteur = std::make_unique<engine::ScenarioRunner>(execution->runtime(), dossier);
        CommandesDeScenario::enregistre([this] { return execution ? &execution->moonPebble() : nullptr; });
    }
    ~PartieEnCours() {
        CommandesDeScenario::termine();
        lecteur.reset();
        execution.reset();
        ExecutionDuJeu::oublieLesServices();
        std::error_code erreur;
        std::filesystem::remove_all(dossier, erreur);
    }
    PartieEnCours(const PartieEnCours&) = delete;
    PartieEnCours& operator=(const PartieEnCours&) = delete;

    void fais(const std::string& ligne) { lecteur->runLine(ligne); }
    engine::Runtime& runtime() { return execution->runtime(); }
    // Frames until the home screen is up; false if it never came. In real time its pictures come
    // from the decoder's threads, which a busy machine may hold back: ten seconds of them at most.
    bool demarre() {
        const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; i < 600 || (tempsReel_ && std::chrono::steady_clock::now() < fin); ++i) {
            engine::Display* gpu = execution->moonPebble().affichageGpu();
            if (gpu && gpu->isStarted() && gpu->root()) return true;
            lecteur->advanceFrame();
            if (tempsReel_ && i >= 600) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

private:
    bool tempsReel_;
};
