// The level clock with a level's worth of pending timers: time per frame, and proof that a frame
// allocates nothing once the timers are set up.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "CompteurDAllocations.hpp"
#include "evenement/BusDEvenement.hpp"
#include "horloge/Chronometre.hpp"
#include "horloge/Jongleur.hpp"
#include "horloge/gpu/FabriqueDeChronometreGpu.hpp"

namespace {

constexpr int kChronometres = 200;
constexpr double kImage = 1.0 / 60;

struct Niveau {
    std::vector<std::unique_ptr<Chronometre>> chronometres;
    long long appels = 0;

    // Long one-shot timers (never due during the run) or short repeating ones (several expire
    // and re-arm on most frames).
    explicit Niveau(bool repetables) {
        BusDEvenement::initialise();
        Jongleur::initialise();
        Jongleur::instance()->demarre();
        const FabriqueDeChronometreGpu fabrique;
        for (int i = 0; i < kChronometres; ++i) {
            const double duree = repetables ? 0.25 + 0.01 * (i % 50) : 1e9;
            chronometres.push_back(fabrique.creeChronometre(
                duree, [this] { ++appels; }, repetables));
            chronometres.back()->demarre();
        }
    }
    ~Niveau() {
        Jongleur::stoppe();
        BusDEvenement::definisInstance(nullptr);
    }
};

void mesure(benchmark::State& state, bool repetables, bool parLeBus) {
    Niveau niveau(repetables);
    Jongleur& jongleur = *Jongleur::instance();
    BusDEvenement& bus = *BusDEvenement::instance();
    const Charge image(kImage);
    // Warm-up: the clock's list settles at the size of the busiest frame (holes of the timers
    // that expired plus their re-armed calls) and every timer has re-armed many times.
    constexpr int kEchauffement = 60 * 60 * 3;
    for (int i = 0; i < kEchauffement; ++i) jongleur.advanceTime(kImage);

    const long long avant = nombreDAllocations();
    for (auto _ : state) {
        if (parLeBus)
            bus.evenementSurvenu(Evenement::LE_TEMPS_PASSE, image);
        else
            jongleur.advanceTime(kImage);
    }
    const long long allouees = nombreDAllocations() - avant;
    state.counters["allocs/advance"] = static_cast<double>(allouees) / static_cast<double>(state.iterations());
    state.counters["expiries/advance"] =
        static_cast<double>(niveau.appels) / static_cast<double>(state.iterations() + kEchauffement);
    if (allouees != 0) state.SkipWithError("a steady-state advance allocated");
}

void BM_Jongleur200ChronometresEnAttente(benchmark::State& state) { mesure(state, false, false); }
void BM_Jongleur200ChronometresRepetables(benchmark::State& state) { mesure(state, true, false); }
void BM_LeTempsPasseParLeBus200Chronometres(benchmark::State& state) { mesure(state, true, true); }

}  // namespace

BENCHMARK(BM_Jongleur200ChronometresEnAttente);
BENCHMARK(BM_Jongleur200ChronometresRepetables);
BENCHMARK(BM_LeTempsPasseParLeBus200Chronometres);
