// The cost of a frame against the screen's size: the balloon stall in play (its decor, its
// targets and the slingshot, drawn by the software renderer), on a 720 x 1280 screen and on two
// larger ones, each in its own run of the game in this process, turn by turn. A frame is the
// median of the frames' CPU times (this machine may be shared: a frame the system put aside for
// a while is not counted against it). The larger screens' frames are given as ratios to the
// 720 x 1280 one; their pixels are 2.25 and 2.56 times as many.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <vector>

#include "PartieEnCours.hpp"

namespace {

struct Ecran {
    int largeur;
    int hauteur;
};

constexpr std::array<Ecran, 3> kEcrans{{{720, 1280}, {1080, 1920}, {1536, 2048}}};
constexpr int kImagesMesurees = 150;
constexpr int kTours = 3;

double tempsProcesseurMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Adds the CPU milliseconds of each steady frame of the level in play on that screen.
void imagesDuNiveau(const Ecran& ecran, std::vector<double>& durees) {
    PartieEnCours partie(ecran.largeur, ecran.hauteur);
    partie.fais("level ballons survie normal");
    partie.fais("wait 0.5");
    for (int i = 0; i < kImagesMesurees; ++i) {
        const double debut = tempsProcesseurMs();
        partie.runtime().step(1.0 / 60);
        durees.push_back(tempsProcesseurMs() - debut);
    }
}

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    return valeurs[valeurs.size() / 2];
}

void BM_ImageDesBallonsSelonLEcran(benchmark::State& etat) {
    std::array<std::vector<double>, kEcrans.size()> durees;
    for (auto _ : etat)
        for (int tour = 0; tour < kTours; ++tour)
            for (std::size_t e = 0; e < kEcrans.size(); ++e) imagesDuNiveau(kEcrans[e], durees[e]);
    std::array<double, kEcrans.size()> image{};
    for (std::size_t e = 0; e < kEcrans.size(); ++e) image[e] = mediane(durees[e]);
    etat.counters["ms720x1280"] = image[0];
    etat.counters["ms1080x1920"] = image[1];
    etat.counters["ms1536x2048"] = image[2];
    etat.counters["x1080x1920"] = image[1] / image[0];
    etat.counters["x1536x2048"] = image[2] / image[0];
}
BENCHMARK(BM_ImageDesBallonsSelonLEcran)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
