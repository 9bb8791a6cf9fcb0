// A level on screen: one frame of the running level (decor, slingshot, 20 animated objects and a
// projectile in flight, drawn at 720 x 1280 by the software renderer), which must allocate
// nothing; and the time from prepareLancement to the level's first drawn frame, budget 150 ms, for
// this level and for the largest one that ships.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CompteurDAllocations.hpp"
#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/DescriptionNiveau.hpp"
#include "objet/etat/Etats.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/lancePierre/Touche.hpp"

namespace {

using Horloge = std::chrono::steady_clock;

constexpr int kObjets = 20;

OptionsDeLancement options() {
    OptionsDeLancement o;
    o.dossierDeSauvegarde = (std::filesystem::temp_directory_path() / "moonpebble-bench").string();
    o.largeurEcran = 720;
    o.hauteurEcran = 1280;
    return o;
}

// The duck stall's decor and pictures, the shared slingshot and marble, and 20 ducks as extras
// (its targets come with the rules).
DescriptionNiveau niveau(bool avecCanards) {
    DescriptionNiveau d = ChargeurDeNiveau::instance().charge("pecheAuxCanards");
    d.cibles.reset();
    d.figurants.emplace();
    if (!avecCanards) return d;
    for (int i = 0; i < kObjets; ++i) {
        DescriptionObjet canard;
        canard.nom = i % 2 ? "cible1" : "cible2";
        canard.groupe = "pecheAuxCanards";
        canard.x = 20 + (i % 5) * 135;
        canard.y = 80 + (i / 5) * 180;
        canard.largeur = 140;
        canard.hauteur = 140;
        canard.hitBox = std::make_unique<DescriptionObjet>();
        d.figurants->push_back(std::move(canard));
    }
    return d;
}

// A looping picture at 12 frames a second.
class EtatAnime : public EtatDObjet {
public:
    EtatAnime() : EtatDObjet("sur place") {}
    double fps() const override { return 12; }
};

// The game root once running, with nothing else on the stage shown: the level alone is drawn.
Jeu& racine(ExecutionDuJeu& execution) {
    for (int i = 0; i < 240; ++i) {
        engine::Display* gpu = execution.moonPebble().affichageGpu();
        if (gpu && gpu->isStarted() && gpu->root()) {
            engine::Stage& scene = gpu->stage();
            for (std::size_t c = 0; c < scene.numChildren(); ++c)
                if (&scene.childAt(c) != gpu->root()) scene.childAt(c).setVisible(false);
            return *dynamic_cast<Jeu*>(gpu->root());
        }
        execution.runtime().step(1.0 / 60);
    }
    throw std::runtime_error("the game did not start");
}

// Prepares, and once the pictures are in launches and starts the level; false if they never came.
bool lanceLeNiveau(ExecutionDuJeu& execution, LanceurDeNiveauGpu& lanceur, const DescriptionNiveau& d) {
    auto pret = std::make_shared<bool>(false);
    lanceur.prepareLancement(d, [pret] { *pret = true; });
    for (int i = 0; i < 120 && !*pret; ++i) execution.runtime().step(1.0 / 60);
    if (!*pret) return false;
    ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
    configuration.mode = "survie";
    configuration.difficulte = "normal";
    if (!lanceur.lance(d, configuration)) return false;
    lanceur.demarre();
    return true;
}

void BM_ImageDUnNiveau(benchmark::State& etat) {
    ExecutionDuJeu::oublieLesServices();
    {
        ExecutionDuJeu execution(options(), MOONPEBBLE_PACKAGE_DIR, true);
        Jeu& jeu = racine(execution);
        DescriptionNiveau d = niveau(true);
        const std::vector<DescriptionObjet> desCanards = std::move(*d.figurants);
        d.figurants.reset();
        LanceurDeNiveauGpu lanceur(jeu);
        if (!lanceLeNiveau(execution, lanceur, d)) {
            etat.SkipWithError("the level's pictures did not load");
            return;
        }
        LancePierre& lancePierre = *Monde::courant()->lancePierre();
        lancePierre.definisEtat(Etats::lancePierre.sorti());
        // Twenty ducks looping their pictures, shown by the launcher like any element.
        std::vector<std::unique_ptr<Objet>> canards;
        for (const DescriptionObjet& canard : desCanards) {
            canards.push_back(std::make_unique<Objet>(canard));
            canards.back()->activeToi();
            canards.back()->definisEtat(std::make_shared<EtatAnime>());
        }
        // A shot so long that the projectile is still flying when the benchmark ends.
        Touche touche(lancePierre.positionProjectileParDefaut());
        touche.aTermine({405, 1038 + 1e7});
        lancePierre.tire(touche);
        for (int i = 0; i < 120; ++i) execution.runtime().step(1.0 / 60);
        const long long avant = nombreDAllocations();
        for (auto _ : etat) execution.runtime().step(1.0 / 60);
        const long long allouees = nombreDAllocations() - avant;
        etat.counters["allocs/frame"] = static_cast<double>(allouees) / static_cast<double>(etat.iterations());
        etat.counters["elements"] = static_cast<double>(jeu.numChildren());
        lanceur.quitte();
    }
    ExecutionDuJeu::oublieLesServices();
}
BENCHMARK(BM_ImageDUnNiveau)->Unit(benchmark::kMicrosecond);

// From prepareLancement to the first drawn frame, with the image cache emptied by each quit.
void mesureLaPreparation(benchmark::State& etat, const std::function<DescriptionNiveau()>& description) {
    ExecutionDuJeu::oublieLesServices();
    {
        ExecutionDuJeu execution(options(), MOONPEBBLE_PACKAGE_DIR, true);
        Jeu& jeu = racine(execution);
        const DescriptionNiveau d = description();
        double totalMs = 0;
        for (auto _ : etat) {
            const auto debut = Horloge::now();
            LanceurDeNiveauGpu lanceur(jeu);
            if (!lanceLeNiveau(execution, lanceur, d)) {
                etat.SkipWithError("the level's pictures did not load");
                return;
            }
            execution.runtime().step(1.0 / 60);
            totalMs += std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
            etat.PauseTiming();
            lanceur.quitte();
            etat.ResumeTiming();
        }
        etat.counters["ms"] = totalMs / static_cast<double>(etat.iterations());
    }
    ExecutionDuJeu::oublieLesServices();
}

void BM_DeLaPreparationALaPremiereImage(benchmark::State& etat) {
    mesureLaPreparation(etat, [] { return niveau(true); });
}
BENCHMARK(BM_DeLaPreparationALaPremiereImage)->Unit(benchmark::kMillisecond)->Iterations(10);

// The level with the most atlas pixels (two pages, 6.2 million pixels), as it ships.
void BM_DuPlusGrandNiveauALaPremiereImage(benchmark::State& etat) {
    mesureLaPreparation(etat, [] { return ChargeurDeNiveau::instance().charge("supermarche"); });
}
BENCHMARK(BM_DuPlusGrandNiveauALaPremiereImage)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
