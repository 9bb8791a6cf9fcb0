#pragma once

#include <filesystem>
#include <memory>

#include "application/OptionsDeLancement.hpp"

namespace engine {
class Runtime;
}
class MoonPebble;

// One run of the game as the command line asks for it: the runtime, the main class on its
// display list, and either the real-time loop or a scenario. main() and the end-to-end tests
// start the game through it, so both take the same road.
class ExecutionDuJeu {
public:
    // The package folder is the one that holds "assetsLocaux". Throws std::runtime_error when
    // the runtime cannot start (no window, no renderer), and, without a scenario, when its window
    // cannot be seen (no display).
    ExecutionDuJeu(const OptionsDeLancement& options, const std::filesystem::path& dossierDuPaquet, bool sansEcran);
    ~ExecutionDuJeu();

    engine::Runtime& runtime() { return *runtime_; }
    MoonPebble& moonPebble() { return *moonPebble_; }

    // Real-time frames until the game quits; gives the exit code.
    int joue();
    // 0, or the code start-up stopped with.
    int codeDeSortie() const;

    // The window's title and the names of the per-user folder of the saved data.
    static constexpr const char* TITRE = "Moon Pebble";
    static constexpr const char* ORGANISATION = "korvu";
    static constexpr const char* NOM_DE_DOSSIER = "moonpebble";

    // Releases every service of a run, so that the next run in this process starts as a fresh
    // process would (tests and benchmarks run many games in one process).
    static void oublieLesServices();

private:
    std::unique_ptr<engine::Runtime> runtime_;
    std::unique_ptr<MoonPebble> moonPebble_;
};
