// The cold start of the real game, headless: from the runtime's creation to the first frame of the
// running display, and the share of it spent in the start-up frames (start image, level files,
// menu pictures, fonts). Budget for the pictures and fonts: 150 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "CompteurDAllocations.hpp"
#include "MoonPebble.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/Runtime.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"

namespace {

using Horloge = std::chrono::steady_clock;

double millisecondesDepuis(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

void BM_DemarrageAFroid(benchmark::State& etat) {
    OptionsDeLancement options;
    options.dossierDeSauvegarde = (std::filesystem::temp_directory_path() / "moonpebble-bench").string();
    double totalImages = 0;
    int images = 0;
    for (auto _ : etat) {
        ExecutionDuJeu::oublieLesServices();
        ExecutionDuJeu execution(options, MOONPEBBLE_PACKAGE_DIR, true);
        const auto debutDesImages = Horloge::now();
        int n = 0;
        for (; n < 120; ++n) {
            engine::Display* gpu = execution.moonPebble().affichageGpu();
            if (gpu && gpu->isStarted()) break;
            execution.runtime().step(1.0 / 60);
        }
        totalImages += millisecondesDepuis(debutDesImages);
        images += n;
    }
    ExecutionDuJeu::oublieLesServices();
    etat.counters["startupFramesMs"] = totalImages / static_cast<double>(etat.iterations());
    etat.counters["startupFrames"] = static_cast<double>(images) / static_cast<double>(etat.iterations());
}
BENCHMARK(BM_DemarrageAFroid)->Unit(benchmark::kMillisecond)->Iterations(10);

// One frame of the running game once start-up is over: events, the clock posted on the bus, the
// whole scene drawn. It must allocate nothing.
void BM_ImageEnRegimePermanent(benchmark::State& etat) {
    OptionsDeLancement options;
    options.dossierDeSauvegarde = (std::filesystem::temp_directory_path() / "moonpebble-bench").string();
    ExecutionDuJeu::oublieLesServices();
    {
        ExecutionDuJeu execution(options, MOONPEBBLE_PACKAGE_DIR, true);
        engine::Runtime& runtime = execution.runtime();
        for (int i = 0; i < 120; ++i) runtime.step(1.0 / 60);
        const long long avant = nombreDAllocations();
        for (auto _ : etat) runtime.step(1.0 / 60);
        const long long allouees = nombreDAllocations() - avant;
        etat.counters["allocs/frame"] = static_cast<double>(allouees) / static_cast<double>(etat.iterations());
        if (allouees != 0) etat.SkipWithError("a steady frame allocated");
    }
    ExecutionDuJeu::oublieLesServices();
}
BENCHMARK(BM_ImageEnRegimePermanent)->Unit(benchmark::kMicrosecond);

}  // namespace
