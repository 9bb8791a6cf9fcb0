// A level chosen in the level list, on the player's own path and in real time (frames paced at
// 60 a second, as the game's loop paces them): from the tap, through the loading screen, to the
// first frame that draws the level, for the largest level that ships (the supermarket: two
// atlas pages, 6.2 million pixels). Budget: 150 ms, and no frame over 33 ms on the way, so that
// the loading screen keeps moving.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "FabriquePresentation.hpp"
#include "Jeu.hpp"
#include "PartieEnCours.hpp"
#include "jeu/ConfigurationDuJeu.hpp"

namespace {

using Horloge = std::chrono::steady_clock;

double millisecondes(Horloge::duration duree) { return std::chrono::duration<double, std::milli>(duree).count(); }

void BM_DuToucherALaPremiereImageDuSupermarche(benchmark::State& etat) {
    double totalMs = 0;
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
        Jeu& jeu = *presentation.jeu();

        // What the level list does with the tap on a level.
        const auto toucher = Horloge::now();
        presentation.niveau()->affiche(nlohmann::json{{"id", "supermarche"}});
        int n = 0;
        for (; n < 600 && jeu.numChildren() == 0; ++n) {
            const auto debut = Horloge::now();
            partie.runtime().step(1.0 / 60);
            const auto fin = Horloge::now();
            pireImageMs = std::max(pireImageMs, millisecondes(fin - debut));
            if (jeu.numChildren() == 0) std::this_thread::sleep_until(debut + std::chrono::microseconds(16667));
        }
        totalMs += millisecondes(Horloge::now() - toucher);
        images += n;
        if (jeu.numChildren() == 0) {
            etat.SkipWithError("the level never showed");
            return;
        }
    }
    etat.counters["ms"] = totalMs / static_cast<double>(etat.iterations());
    etat.counters["worstFrameMs"] = pireImageMs;
    etat.counters["frames"] = images / static_cast<double>(etat.iterations());
    etat.counters["xBudget150ms"] = totalMs / static_cast<double>(etat.iterations()) / 150.0;
}
BENCHMARK(BM_DuToucherALaPremiereImageDuSupermarche)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
