#pragma once

#include <filesystem>

#include "execution/OptionsDeLancement.hpp"

namespace engine {
class Runtime;
}
class MoonPebble;

// One run of the game as the command line asks for it: the runtime, the main class on its
// display list, and either the real-time loop or a scenario. main() and the end-to-end tests
// start the game through it, so both take the same road.
//
// Every piece of a run is a service (outils/Service.hpp), the runtime and the main class
// included, so that the run has one lifecycle: set up in order as the game starts, torn down in
// the reverse order when the run goes, none left behind. The runtime comes first, so it goes
// last, after everything that draws or sounds with it; the store comes next, so it stays until
// everything that may save (a level left in play saves its progress as it quits) has gone.
class ExecutionDuJeu {
public:
    // The package folder is the one that holds "assetsLocaux". Throws std::runtime_error when
    // the runtime cannot start (no window, no renderer), and, without a scenario, when its window
    // cannot be seen (no display) unless the caller drives an unseen window itself (a benchmark
    // in real time).
    ExecutionDuJeu(const OptionsDeLancement& options, const std::filesystem::path& dossierDuPaquet, bool sansEcran,
                   bool fenetreVisibleExigee = true);
    // Every service of the process, last set up first.
    ~ExecutionDuJeu();
    ExecutionDuJeu(const ExecutionDuJeu&) = delete;
    ExecutionDuJeu& operator=(const ExecutionDuJeu&) = delete;

    engine::Runtime& runtime();
    MoonPebble& moonPebble();

    // Real-time frames until the game quits; gives the exit code.
    int joue();
    // 0, or the code start-up stopped with.
    int codeDeSortie();

    // The window's title and the names of the per-user folder of the saved data.
    static constexpr const char* TITRE = "Moon Pebble";
    static constexpr const char* ORGANISATION = "korvu";
    static constexpr const char* NOM_DE_DOSSIER = "moonpebble";

    // Releases every service of a run, so that the next run in this process starts as a fresh
    // process would (tests and benchmarks run many games in one process).
    static void oublieLesServices();
};
