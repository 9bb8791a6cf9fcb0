// The cost of a frame against the screen's size: the balloon stall in play (its decor, its
// targets and the slingshot, drawn by the software renderer), on a 720 x 1280 screen and on two
// larger ones, each in its own run of the game in this process, turn by turn. The larger
// screens' frames are given as ratios to the 720 x 1280 one; their pixels are 2.25 and 2.56
// times as many.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "PartieEnCours.hpp"

namespace {

using Horloge = std::chrono::steady_clock;

struct Ecran {
    int largeur;
    int hauteur;
};

constexpr std::array<Ecran, 3> kEcrans{{{720, 1280}, {1080, 1920}, {1536, 2048}}};
constexpr int kImagesMesurees = 150;
constexpr int kTours = 3;

// Mean milliseconds of a steady frame of the level in play on that screen.
double imageDuNiveau(const Ecran& ecran) {
    PartieEnCours partie(ecran.largeur, ecran.hauteur);
    partie.fais("level ballons survie normal");
    partie.fais("wait 0.5");
    const auto debut = Horloge::now();
    for (int i = 0; i < kImagesMesurees; ++i) partie.runtime().step(1.0 / 60);
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count() / kImagesMesurees;
}

void BM_ImageDesBallonsSelonLEcran(benchmark::State& etat) {
    std::array<double, kEcrans.size()> meilleure{};
    meilleure.fill(1e9);
    for (auto _ : etat)
        for (int tour = 0; tour < kTours; ++tour)
            for (std::size_t e = 0; e < kEcrans.size(); ++e)
                meilleure[e] = std::min(meilleure[e], imageDuNiveau(kEcrans[e]));
    etat.counters["ms720x1280"] = meilleure[0];
    etat.counters["ms1080x1920"] = meilleure[1];
    etat.counters["ms1536x2048"] = meilleure[2];
    etat.counters["x1080x1920"] = meilleure[1] / meilleure[0];
    etat.counters["x1536x2048"] = meilleure[2] / meilleure[0];
}
BENCHMARK(BM_ImageDesBallonsSelonLEcran)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
