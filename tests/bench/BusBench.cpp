// A steady frame of "bus" in play: its decor, the watcher, the eight children cycling through their
// states, the slingshot and a shot in flight, updated and drawn at 720 x 1280 by the software
// renderer, with the rules listening. Frames in which no object changes state must allocate
// nothing; a change of state makes its new state and timer, and is counted apart.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "CompteurDAllocations.hpp"
#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "monde/Monde.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "objet/Touchable.hpp"
#include "objet/etat/EtatDObjet.hpp"
#include "objet/lancePierre/LancePierre.hpp"
#include "objet/lancePierre/Touche.hpp"
#include "objet/surveillant/Surveillant.hpp"

namespace {

OptionsDeLancement options() {
    OptionsDeLancement o;
    o.dossierDeSauvegarde = (std::filesystem::temp_directory_path() / "moonpebble-bench-bus").string();
    o.largeurEcran = 720;
    o.hauteurEcran = 1280;
    o.graine = 3;
    return o;
}

Jeu* racine(ExecutionDuJeu& execution) {
    for (int i = 0; i < 240; ++i) {
        engine::Display* gpu = execution.moonPebble().affichageGpu();
        if (gpu && gpu->isStarted() && gpu->root()) return dynamic_cast<Jeu*>(gpu->root());
        execution.runtime().step(1.0 / 60);
    }
    return nullptr;
}

// Every state label of the level's objects, as one text: a change shows as a different text.
std::size_t empreinte() {
    std::size_t h = 0;
    const Monde& monde = *Monde::courant();
    for (const Touchable* cible : const_cast<Monde&>(monde).touchables())
        h = h * 31 + std::hash<std::string>{}(cible->etat().nom());
    if (const Surveillant* surveillant = monde.surveillant())
        h = h * 31 + std::hash<std::string>{}(surveillant->etat().nom());
    return h;
}

void BM_ImageDuBusEnJeu(benchmark::State& etat) {
    ExecutionDuJeu::oublieLesServices();
    {
        ExecutionDuJeu execution(options(), MOONPEBBLE_PACKAGE_DIR, true);
        Jeu* jeu = racine(execution);
        if (!jeu) {
            etat.SkipWithError("the game did not start");
            return;
        }
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = "survie";
        configuration.difficulte = "normal";
        const DescriptionNiveau bus = ChargeurDeNiveau::instance().charge("bus");
        LanceurDeNiveauGpu lanceur(*jeu);
        bool pret = false;
        lanceur.prepareLancement(bus, [&pret] { pret = true; });
        for (int i = 0; i < 240 && !pret; ++i) execution.runtime().step(1.0 / 60);
        if (!pret || !lanceur.lance(bus, configuration)) {
            etat.SkipWithError("the level could not be launched");
            return;
        }
        lanceur.demarre();
        BusDEvenement::instance()->evenementSurvenu(Evenement::NIVEAU_PRET);
        for (int i = 0; i < 60; ++i) execution.runtime().step(1.0 / 60);
        // A shot so long that the projectile is still flying when the benchmark ends.
        LancePierre& lancePierre = *Monde::courant()->lancePierre();
        Touche touche(lancePierre.positionProjectileParDefaut());
        touche.aTermine({lancePierre.positionProjectileParDefaut().x, 1038 + 1e7});
        lancePierre.tire(touche);
        for (int i = 0; i < 60; ++i) execution.runtime().step(1.0 / 60);

        long long alloueesAuRepos = 0;
        long long imagesAuRepos = 0;
        long long changements = 0;
        long long alloueesEnTout = 0;
        for (auto _ : etat) {
            const std::size_t avant = empreinte();
            const long long allocations = nombreDAllocations();
            execution.runtime().step(1.0 / 60);
            const long long faites = nombreDAllocations() - allocations;
            etat.PauseTiming();
            alloueesEnTout += faites;
            if (empreinte() == avant) {
                alloueesAuRepos += faites;
                ++imagesAuRepos;
            } else {
                ++changements;
            }
            etat.ResumeTiming();
        }
        etat.counters["allocs/steady frame"] =
            imagesAuRepos ? static_cast<double>(alloueesAuRepos) / static_cast<double>(imagesAuRepos) : 0;
        etat.counters["allocs/frame"] = static_cast<double>(alloueesEnTout) / static_cast<double>(etat.iterations());
        etat.counters["state changes"] = static_cast<double>(changements);
        etat.counters["elements"] = static_cast<double>(jeu->numChildren());
        lanceur.quitte();
    }
    ExecutionDuJeu::oublieLesServices();
}
BENCHMARK(BM_ImageDuBusEnJeu)->Unit(benchmark::kMicrosecond);

}  // namespace
