// "le temps passe" is posted every frame: its cost with a level's live listeners, once thousands
// of listeners of earlier levels are gone, against the same live listeners alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CompteurDAllocations.hpp"
#include "evenement/BusDEvenement.hpp"

namespace {

constexpr int kVivants = 200;
constexpr int kMorts = 2000;

class Compteur : public EcouteurDEvenement {
public:
    void evenementSurvenu(const Evenement&, const Charge& charge) override {
        if (const double* s = charge.nombre()) total += *s;
    }
    double total = 0;
};

void mesure(benchmark::State& state, int morts) {
    BusDEvenement bus;
    std::vector<std::unique_ptr<Compteur>> vivants;
    for (int i = 0; i < kVivants; ++i) {
        vivants.push_back(std::make_unique<Compteur>());
        bus.ajouteEcouteur(*vivants.back(), Evenement::LE_TEMPS_PASSE);
    }
    {
        // Earlier levels' listeners, registered among the live ones, then gone.
        std::vector<std::unique_ptr<Compteur>> partis;
        for (int i = 0; i < morts; ++i) {
            partis.push_back(std::make_unique<Compteur>());
            bus.ajouteEcouteur(*partis.back(), Evenement::LE_TEMPS_PASSE);
        }
    }
    const Charge image(1.0 / 60);
    bus.evenementSurvenu(Evenement::LE_TEMPS_PASSE, image);  // the first posting after they went

    const long long avant = nombreDAllocations();
    for (auto _ : state) bus.evenementSurvenu(Evenement::LE_TEMPS_PASSE, image);
    const long long allouees = nombreDAllocations() - avant;
    state.counters["entries"] = static_cast<double>(bus.nombreDInscrits(Evenement::LE_TEMPS_PASSE));
    state.counters["allocs/post"] = static_cast<double>(allouees) / static_cast<double>(state.iterations());
    if (allouees != 0) state.SkipWithError("a steady-state posting allocated");
    benchmark::DoNotOptimize(vivants.front()->total);
}

void BM_LeTempsPasse200Ecouteurs(benchmark::State& state) { mesure(state, 0); }
void BM_LeTempsPasse200EcouteursApres2000Partis(benchmark::State& state) { mesure(state, kMorts); }

}  // namespace

BENCHMARK(BM_LeTempsPasse200Ecouteurs);
BENCHMARK(BM_LeTempsPasse200EcouteursApres2000Partis);
