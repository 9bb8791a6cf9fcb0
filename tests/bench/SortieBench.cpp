// The way out of the game, against one steady frame of the same run: from the frame that posts
// "jeu quitté" (as the home screen's back request does) to the game and its services gone, the
// progress already saved by the level played before, with the disk idle or kept busy by a writer
// that syncs without pause. The iteration time is the exit's; "rapport" is the exit over a frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>

#include "MoonPebble.hpp"
#include "SauvegardeDeBanc.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/Audio.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

using Horloge = std::chrono::steady_clock;

constexpr double kImage = 1.0 / 60;

void BM_Sortie(benchmark::State& etat) {
    SauvegardeDeBanc sauvegarde("moonpebble-bench-sortie", etat.range(0) != 0);
    const OptionsDeLancement options = sauvegarde.options();

    double totalImage = 0;
    double totalSortie = 0;
    for (auto _ : etat) {
        ExecutionDuJeu::oublieLesServices();
        std::optional<ExecutionDuJeu> execution;
        execution.emplace(options, MOONPEBBLE_PACKAGE_DIR, true);
        engine::Runtime& runtime = execution->runtime();
        for (int i = 0; i < 240; ++i) {
            engine::Display* gpu = execution->moonPebble().affichageGpu();
            if (gpu && gpu->isStarted()) break;
            runtime.step(kImage);
        }
        // A level was played and quit a while ago: its sounds opened the device, its progress is on disk.
        engine::Audio::open();
        Progression::instance().normal.compteursJoue["bus"] += 1;
        (void)Progression::instance().sauvegardeToi();
        GestionnaireDeSauvegarde::instance().attendsLesEcritures();
        for (int i = 0; i < 60; ++i) runtime.step(kImage);
        totalImage += runtime.frameStats().meanMs();

        const auto debut = Horloge::now();
        runtime.callNextFrame([] { BusDEvenement::instance()->evenementSurvenu(Evenement::JEU_QUITTE); });
        runtime.step(kImage);
        if (runtime.running()) {
            etat.SkipWithError("the game did not quit");
            break;
        }
        execution.reset();
        ExecutionDuJeu::oublieLesServices();
        const double sortie = std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
        etat.SetIterationTime(sortie / 1000);
        totalSortie += sortie;
    }
    ExecutionDuJeu::oublieLesServices();
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(etat.iterations(), 1));
    etat.counters["imageMs"] = totalImage / n;
    etat.counters["sortieMs"] = totalSortie / n;
    etat.counters["rapport"] = totalImage > 0 ? totalSortie / totalImage : 0;
}
BENCHMARK(BM_Sortie)
    ->ArgName("disqueOccupe")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace
