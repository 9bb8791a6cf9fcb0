// The menus at run time: a steady frame of the level list, all 19 levels listed and scrolled
// halfway (update and draw), which must allocate nothing; and the walk from the home screen's
// tap on play to the level list's first frame.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "CompteurDAllocations.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/scenario/Scenario.hpp"
#include "engine/ui/ScrollContainer.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

struct MenusEnCours {
    OptionsDeLancement options;
    std::unique_ptr<ExecutionDuJeu> execution;
    std::unique_ptr<engine::ScenarioRunner> lecteur;

    MenusEnCours() {
        const auto dossier = std::filesystem::temp_directory_path() / "moonpebble-bench-menus";
        std::filesystem::remove_all(dossier);
        options.dossierDeSauvegarde = (dossier / "sauvegarde").string();
        ExecutionDuJeu::oublieLesServices();
        execution = std::make_unique<ExecutionDuJeu>(options, MOONPEBBLE_PACKAGE_DIR, true);
        lecteur = std::make_unique<engine::ScenarioRunner>(execution->runtime(), dossier);
        fais("wait 0.5");
        // Every level listed, as after the debug screen's unlock.
        std::vector<std::string> tous;
        for (const auto& niveau : Niveaux::instance().niveauxAPlat()) tous.push_back(niveau->id);
        Progression::instance().normal.niveauxDebloques = tous;
    }
    ~MenusEnCours() {
        lecteur.reset();
        execution.reset();
        ExecutionDuJeu::oublieLesServices();
    }
    void fais(const std::string& ligne) { lecteur->runLine(ligne); }
    engine::ui::ScreenNavigator& navigateur() { return FabriquePresentation::instance()->navigateur(); }
    // Home's play, then "normal", then "survie": the taps at the screens' places.
    void versLaListe() {
        fais("tap 440 385");
        fais("tap 360 525");
        fais("tap 360 385");
    }
};

void BM_ListeDesNiveauxDefileeAMiChemin(benchmark::State& etat) {
    MenusEnCours menus;
    menus.versLaListe();
    menus.fais("wait 0.1");
    auto* ecran = dynamic_cast<BaseScreen*>(menus.navigateur().activeScreen());
    auto* liste = ecran ? dynamic_cast<engine::ui::ScrollContainer*>(&ecran->conteneur()) : nullptr;
    if (!liste || menus.navigateur().activeScreenId() != "ChoixNiveau") {
        etat.SkipWithError("the level list is not on display");
        return;
    }
    liste->setVerticalScrollPosition(liste->maxVerticalScrollPosition() / 2);
    engine::Runtime& runtime = menus.execution->runtime();
    for (int i = 0; i < 30; ++i) runtime.step(1.0 / 60);
    const long long avant = nombreDAllocations();
    for (auto _ : etat) runtime.step(1.0 / 60);
    const long long allouees = nombreDAllocations() - avant;
    etat.counters["allocs/frame"] = static_cast<double>(allouees) / static_cast<double>(etat.iterations());
    etat.counters["controls"] = static_cast<double>(ecran->controles().size());
    if (allouees != 0) etat.SkipWithError("a steady frame of the level list allocated");
}
BENCHMARK(BM_ListeDesNiveauxDefileeAMiChemin)->Unit(benchmark::kMicrosecond);

// The six frames of the three taps, from home's play to the list's first frame drawn: the list
// is built and drawn in the frame of the last tap's release.
void BM_DeLAccueilALaListe(benchmark::State& etat) {
    MenusEnCours menus;
    for (auto _ : etat) {
        etat.PauseTiming();
        while (menus.navigateur().activeScreenId() != "Accueil") menus.fais("key back");
        menus.fais("wait 0.05");
        etat.ResumeTiming();
        menus.versLaListe();
    }
    if (menus.navigateur().activeScreenId() != "ChoixNiveau") etat.SkipWithError("the walk did not reach the list");
}
BENCHMARK(BM_DeLAccueilALaListe)->Unit(benchmark::kMillisecond)->Iterations(20);

// The last of those frames alone: the release on the mode screen, the list built and drawn.
void BM_DuModeALaListe(benchmark::State& etat) {
    MenusEnCours menus;
    for (auto _ : etat) {
        etat.PauseTiming();
        while (menus.navigateur().activeScreenId() != "Accueil") menus.fais("key back");
        menus.fais("wait 0.05");
        menus.fais("tap 440 385");
        menus.fais("tap 360 525");
        menus.fais("down 360 385");
        etat.ResumeTiming();
        menus.fais("up 360 385");
    }
    if (menus.navigateur().activeScreenId() != "ChoixNiveau") etat.SkipWithError("the walk did not reach the list");
}
BENCHMARK(BM_DuModeALaListe)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
