// The frame in which a level ends, against the same level's steady frame in the same run: the bus
// level played from its presenter in survival, its target reached by one scoring event at the start
// of a frame (the progress is saved, the end screen built), with the disk idle or kept busy by a
// writer that syncs without pause, as another application would. The iteration time is the end
// frame's; "regulierMs" is the mean steady frame before it and "rapport" the end over the steady.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "MoonPebble.hpp"
#include "SauvegardeDeBanc.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/Progression.hpp"

namespace {

constexpr double kImage = 1.0 / 60;
constexpr int kImagesRegulieres = 60;

bool avance(engine::Runtime& runtime, int images, bool (*jusquA)(ExecutionDuJeu&), ExecutionDuJeu& execution) {
    for (int i = 0; i < images; ++i) {
        if (jusquA(execution)) return true;
        runtime.step(kImage);
    }
    return jusquA(execution);
}

bool demarre(ExecutionDuJeu& execution) {
    engine::Display* gpu = execution.moonPebble().affichageGpu();
    return gpu && gpu->isStarted() && FabriquePresentation::instance();
}

bool niveauEnCours(ExecutionDuJeu&) { return ApplicateurDesReglesDuJeu::instance() != nullptr; }

void BM_ImageDeFinDeNiveau(benchmark::State& etat) {
    SauvegardeDeBanc sauvegarde("moonpebble-bench-fin", etat.range(0) != 0);
    const OptionsDeLancement options = sauvegarde.options();

    double totalRegulier = 0;
    double totalFin = 0;
    double pireFin = 0;
    for (auto _ : etat) {
        ExecutionDuJeu::oublieLesServices();
        ExecutionDuJeu execution(options, MOONPEBBLE_PACKAGE_DIR, true);
        engine::Runtime& runtime = execution.runtime();
        if (!avance(runtime, 240, demarre, execution)) {
            etat.SkipWithError("the game did not start");
            break;
        }
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = "survie";
        configuration.difficulte = "normal";
        // Played before, so no objective screen; one scoring event reaches the target.
        ProgressionDifficulte& progression = Progression::instance().normal;
        progression.compteursJoue["bus"] = 1;
        progression.scoresAAtteindreEnSurvie["bus"] = 100;
        std::shared_ptr<PresentateurNiveau> presentateur = FabriquePresentation::instance()->niveau();
        presentateur->affiche({{"id", "bus"}});
        if (!avance(runtime, 600, niveauEnCours, execution)) {
            etat.SkipWithError("the level did not start");
            break;
        }
        for (int i = 0; i < 60; ++i) runtime.step(kImage);

        double regulier = 0;
        for (int i = 0; i < kImagesRegulieres; ++i) {
            runtime.step(kImage);
            regulier += runtime.frameStats().lastMs();
        }
        regulier /= kImagesRegulieres;

        runtime.callNextFrame([] { BusDEvenement::instance()->evenementSurvenu(Evenement::BONNE_NOTE_JOUEE); });
        runtime.step(kImage);
        const double fin = runtime.frameStats().lastMs();
        etat.SetIterationTime(fin / 1000);
        if (progression.scoresAAtteindreEnSurvie["bus"] != 200) {
            etat.SkipWithError("the level did not end on its target");
            break;
        }
        totalRegulier += regulier;
        totalFin += fin;
        pireFin = std::max(pireFin, fin);
        for (int i = 0; i < 10; ++i) runtime.step(kImage);
    }
    ExecutionDuJeu::oublieLesServices();
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(etat.iterations(), 1));
    etat.counters["regulierMs"] = totalRegulier / n;
    etat.counters["finMs"] = totalFin / n;
    etat.counters["pireFinMs"] = pireFin;
    etat.counters["rapport"] = totalRegulier > 0 ? totalFin / totalRegulier : 0;
}
BENCHMARK(BM_ImageDeFinDeNiveau)
    ->ArgName("disqueOccupe")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(12);

}  // namespace
