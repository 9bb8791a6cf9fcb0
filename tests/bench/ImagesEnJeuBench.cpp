// Steady frames of every level as the player has them, 720 x 1280 on the software renderer: the
// level in play (the bot drags, shoots and hides the slingshot; the targets animate, move and
// change state; shots fly and land), then the four screens over it: the objective of a first
// play, the pause, the quit question and the end of the level. For each: the median frame time,
// its ratio to the level's own frame in the same run, and the allocations per frame of the whole
// process, SDL's included. A steady frame must allocate nothing: one that does fails the run.
// Beside them, the most the software renderer's frames made ahead held over the phases (framesMB).
//
// MOONPEBBLE_TRACE_ALLOCATIONS=niveau (or objectif, pause, quitter, fin) writes on stderr where
// that phase's allocations come from.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CompteurDAllocations.hpp"
#include "MoonPebble.hpp"
#include "PartieEnCours.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/scenario/Scenario.hpp"
#include "evenement/BusDEvenement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "jeu/sauvegarde/GestionnaireDeSauvegarde.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/VueConfirmationQuitterGpu.hpp"
#include "presentation/gpu/VueFinDeNiveauGpu.hpp"
#include "presentation/gpu/VueNiveauEnPauseGpu.hpp"
#include "presentation/gpu/VueNiveauGpu.hpp"
#include "presentation/gpu/VueObjectifDuNiveauGpu.hpp"
#include "presentation/gpu/controle/BoutonTextureGpu.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"

namespace {

// Frames measured in each phase.
constexpr int kImages = 180;

double tempsDuFil() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What one phase's frames cost, from one frame's start to the next: the main thread's own time
// (on a machine shared with other work, wall time would count the moments the core was given
// away) and the allocations made.
class Releve {
public:
    explicit Releve(engine::Display& affichage) {
        temps_.reserve(4096);
        allocations_.reserve(4096);
        connexion_ = affichage.stage().onEnterFrame.connect([this](double) { image(); });
    }
    void commence() {
        temps_.clear();
        allocations_.clear();
        actif_ = true;
        premiere_ = true;
    }
    void arrete() { actif_ = false; }
    double medianeMs() const {
        if (temps_.empty()) return 0;
        std::vector<double> tries = temps_;
        std::nth_element(tries.begin(), tries.begin() + long(tries.size() / 2), tries.end());
        return tries[tries.size() / 2];
    }
    double allocationsParImage() const {
        if (allocations_.empty()) return 0;
        long long total = 0;
        for (const long long a : allocations_) total += a;
        return static_cast<double>(total) / static_cast<double>(allocations_.size());
    }

private:
    void image() {
        const long long allouees = nombreDAllocations();
        const double maintenant = tempsDuFil();
        if (actif_ && !premiere_) {
            temps_.push_back(maintenant - debut_);
            allocations_.push_back(allouees - allouees_);
        }
        premiere_ = !actif_;
        debut_ = tempsDuFil();
        allouees_ = nombreDAllocations();
    }

    std::vector<double> temps_;
    std::vector<long long> allocations_;
    engine::ScopedConnection connexion_;
    double debut_ = 0;
    long long allouees_ = 0;
    bool actif_ = false;
    bool premiere_ = true;
};

// The game run headless, as the command line runs it with a scenario.
class Partie {
public:
    // Its folders are its own: the levels may be measured side by side.
    explicit Partie(const std::string& nom) : partie_(720, 1280, false, "images-" + nom) { fais("wait 0.5"); }
    Partie(const Partie&) = delete;
    Partie& operator=(const Partie&) = delete;

    void fais(const std::string& ligne) { partie_.fais(ligne); }
    std::string ecran() const { return FabriquePresentation::instance()->navigateur().activeScreenId(); }
    engine::Display& affichage() { return *partie_.execution->moonPebble().affichageGpu(); }

    // As the level list would, for a first play in survival at normal.
    void choisisLeNiveau(const std::string& niveau) {
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.mode = "survie";
        configuration.difficulte = "normal";
        FabriquePresentation& presentation = *FabriquePresentation::instance();
        if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*presentation.presentateurAffiche());
        presentation.niveau()->affiche({{"id", niveau}});
    }
    // Frames until the screen is on display, then a second for its controls to come in.
    void attends(const std::string& id) {
        for (int i = 0; i < 600 && ecran() != id; ++i) partie_.lecteur->advanceFrame();
        if (ecran() != id) throw std::runtime_error("the screen " + id + " did not show (on display: " + ecran() + ")");
        fais("wait 1");
    }
    // A tap on the n-th texture button of the screen on display.
    void appuieSurLeBouton(std::size_t n) {
        auto* affiche = dynamic_cast<BaseScreen*>(FabriquePresentation::instance()->navigateur().activeScreen());
        std::vector<BoutonTextureGpu*> boutons;
        for (engine::DisplayObject* controle : affiche ? affiche->controles() : std::vector<engine::DisplayObject*>{})
            if (auto* bouton = dynamic_cast<BoutonTextureGpu*>(controle)) boutons.push_back(bouton);
        if (n >= boutons.size()) throw std::runtime_error("no button " + std::to_string(n) + " on " + ecran());
        const engine::Rect r = boutons[n]->boundsIn(nullptr);
        const engine::Point centre = affichage().stageToScreen().apply({r.x + r.width / 2, r.y + r.height / 2});
        partie_.lecteur->press(centre.x, centre.y);
        partie_.lecteur->release(centre.x, centre.y);
    }

private:
    PartieEnCours partie_;
};

struct Phase {
    const char* nom;
    double ms = 0;
    double allocations = 0;
};

// The frame cache's largest hold over the phases, in MB.
double framesMo = 0;

void joue(const std::string& niveau, Phase& enJeu, Phase& objectif, Phase& pause, Phase& quitter, Phase& fin) {
    Partie partie(niveau);
    Releve releve(partie.affichage());
    const auto mesure = [&](Phase& phase, const std::string& ligne) {
        const char* tracee = std::getenv("MOONPEBBLE_TRACE_ALLOCATIONS");
        const bool trace = tracee && phase.nom == std::string(tracee);
        releve.commence();
        if (trace) traceLesAllocations();
        partie.fais(ligne);
        if (trace) imprimeLesAllocationsTracees();
        releve.arrete();
        phase.ms = releve.medianeMs();
        phase.allocations = releve.allocationsParImage();
        if (engine::Runtime* runtime = engine::Runtime::instance())
            framesMo =
                std::max(framesMo, 4.0 * static_cast<double>(runtime->renderer().cachedFramePixels()) / (1 << 20));
    };
    const std::string attente = "wait " + std::to_string(kImages / 60.0);

    partie.choisisLeNiveau(niveau);
    partie.attends(VueObjectifDuNiveauGpu::NOM);
    mesure(objectif, attente);

    // The bot presses start. Twelve seconds of play first, eight in the memory level (over in
    // twelve): the targets have been through their states, the pictures of their frames drawn.
    const int echauffement = niveau == "memory" ? 8 : 12;
    partie.fais("bot " + std::to_string(echauffement));
    if (partie.ecran() != VueNiveauGpu::NOM)
        throw std::runtime_error("the level ended within " + std::to_string(echauffement) + " s of play");
    mesure(enJeu, "bot " + std::to_string(kImages / 60.0));

    partie.fais("key back");
    partie.attends(VueNiveauEnPauseGpu::NOM);
    mesure(pause, attente);

    partie.fais("key back");
    partie.attends(VueConfirmationQuitterGpu::NOM);
    mesure(quitter, attente);

    // "No", "resume", a little more play, then the level ends as when its target is reached.
    partie.appuieSurLeBouton(1);
    partie.attends(VueNiveauEnPauseGpu::NOM);
    partie.appuieSurLeBouton(0);
    partie.fais("bot 1");
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(Evenement::NIVEAU_TERMINE);
    partie.attends(VueFinDeNiveauGpu::NOM);
    // The end's save is written by the store's thread, whose allocations are not the frames'.
    GestionnaireDeSauvegarde::instance().attendsLesEcritures();
    mesure(fin, attente);
}

void BM_ImagesEnJeu(benchmark::State& etat, const std::string& niveau) {
    Phase enJeu{"niveau"}, objectif{"objectif"}, pause{"pause"}, quitter{"quitter"}, fin{"fin"};
    const Phase* phases[] = {&enJeu, &objectif, &pause, &quitter, &fin};
    framesMo = 0;
    for (auto _ : etat) {
        try {
            joue(niveau, enJeu, objectif, pause, quitter, fin);
        } catch (const std::exception& erreur) {
            etat.SkipWithError(erreur.what());
            return;
        }
    }
    etat.counters["niveau_ms"] = enJeu.ms;
    etat.counters["framesMB"] = framesMo;
    for (const Phase* p : phases) {
        if (p != &enJeu) etat.counters[std::string(p->nom) + "/niveau"] = enJeu.ms > 0 ? p->ms / enJeu.ms : 0;
        etat.counters[std::string(p->nom) + "_allocs"] = p->allocations;
    }
    // Also on the standard output, since a failed benchmark shows no counters.
    std::printf("%-18s", niveau.c_str());
    for (const Phase* p : phases)
        std::printf("  %s %.2f ms x%.2f %.1f allocs", p->nom, p->ms, enJeu.ms > 0 ? p->ms / enJeu.ms : 0,
                    p->allocations);
    std::printf("  frames %.1f MB\n", framesMo);
    std::fflush(stdout);
    std::string allouent;
    for (const Phase* p : phases)
        if (p->allocations > 0)
            allouent += std::string(allouent.empty() ? "" : ", ") + p->nom + " " + std::to_string(p->allocations);
    if (!allouent.empty() && compteToutLeProcessus())
        etat.SkipWithError(("steady frames allocate (per frame): " + allouent).c_str());
}

// Every level of the package, by its file.
[[maybe_unused]] const bool enregistres = [] {
    std::vector<std::string> niveaux;
    const std::filesystem::path dossier =
        std::filesystem::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux" / "multiratio" / "niveau1_77";
    std::error_code erreur;
    for (const auto& fichier : std::filesystem::directory_iterator(dossier, erreur))
        if (fichier.path().extension() == ".json" && fichier.path().stem() != "commun")
            niveaux.push_back(fichier.path().stem().string());
    std::sort(niveaux.begin(), niveaux.end());
    for (const std::string& niveau : niveaux)
        benchmark::RegisterBenchmark(("BM_ImagesEnJeu/" + niveau).c_str(),
                                     [niveau](benchmark::State& s) { BM_ImagesEnJeu(s, niveau); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
