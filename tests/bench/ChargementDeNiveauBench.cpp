// A level chosen in the level list, on the player's own path and in real time (frames paced at
// 60 a second, as the game's loop paces them): from the tap, through the loading screen, to the
// first frame that draws the level, for the largest level that ships (the supermarket: two
// atlas pages, 6.2 million pixels). Budget: 150 ms (the median of the runs), and no frame over
// 33 ms of the game thread's CPU time on the way, so that the loading screen keeps moving (a frame
// this shared machine put aside for a while is not counted against the game).
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "PartieEnCours.hpp"
#include "engine/display/Container.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "presentation/FabriquePresentation.hpp"

namespace {

using Horloge = std::chrono::steady_clock;

double millisecondes(Horloge::duration duree) { return std::chrono::duration<double, std::milli>(duree).count(); }

double tempsProcesseurMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_DuToucherALaPremiereImageDuSupermarche(benchmark::State& etat) {
    std::vector<double> totaux;
    double pireImageMs = 0;
    double images = 0;
    for (auto _ : etat) {
        PartieEnCours partie(720, 1280, true);
        if (!partie.demarre()) {
            etat.SkipWithError("the game did not start");
            return;
        }
        ConfigurationDuJeu::instance().mode = "survie";
        ConfigurationDuJeu::instance().difficulte = "normal";
        FabriquePresentation& presentation = *FabriquePresentation::instance();
        presentation.choixNiveau()->affiche();
        partie.fais("wait 0.5");
        engine::Container& racine = *presentation.racine();

        // What the level list does with the tap on a level.
        const auto toucher = Horloge::now();
        presentation.niveau()->affiche(nlohmann::json{{"id", "supermarche"}});
        int n = 0;
        for (; n < 600 && racine.numChildren() == 0; ++n) {
            const auto debut = Horloge::now();
            const double processeur = tempsProcesseurMs();
            partie.runtime().step(1.0 / 60);
            pireImageMs = std::max(pireImageMs, tempsProcesseurMs() - processeur);
            if (racine.numChildren() == 0) std::this_thread::sleep_until(debut + std::chrono::microseconds(16667));
        }
        totaux.push_back(millisecondes(Horloge::now() - toucher));
        images += n;
        if (racine.numChildren() == 0) {
            etat.SkipWithError("the level never showed");
            return;
        }
    }
    std::sort(totaux.begin(), totaux.end());
    const double mediane = totaux[totaux.size() / 2];
    etat.counters["ms"] = mediane;
    etat.counters["worstFrameCpuMs"] = pireImageMs;
    etat.counters["frames"] = images / static_cast<double>(etat.iterations());
    etat.counters["xBudget150ms"] = mediane / 150.0;
}
BENCHMARK(BM_DuToucherALaPremiereImageDuSupermarche)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
