#include "execution/scenario/CommandesDeScenario.hpp"

#include <charconv>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/scenario/Scenario.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/scenario/JoueurAutomatique.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/Niveaux.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/VueNiveauGpu.hpp"
#include "presentation/gpu/VueObjectifDuNiveauGpu.hpp"
#include "presentation/gpu/controle/BoutonTextureGpu.hpp"
#include "presentation/gpu/screen/BaseScreen.hpp"
#include "presentation/presentateur/PresentateurNiveau.hpp"
#include "reglesDuJeu/ApplicateurDesReglesDuJeu.hpp"
#include "reglesDuJeu/difficulte/Difficulte.hpp"
#include "reglesDuJeu/modeDeJeu/Mode.hpp"

namespace {

// The bot's finger on the screen: game units to screen pixels, as the display maps them.
class DoigtALEcran : public JoueurAutomatique::Doigt {
public:
    DoigtALEcran(engine::ScenarioRunner& lecteur, const engine::Rect& viewport)
        : lecteur_(lecteur), viewport_(viewport) {}
    void pose(engine::Point p) override { lecteur_.press(x(p), y(p)); }
    void deplace(engine::Point p) override { lecteur_.moveTo(x(p), y(p)); }
    void leve(engine::Point p) override { lecteur_.release(x(p), y(p)); }
    // The in-level display's button posts this request.
    void sortOuCacheLeLancePierre() override {
        if (BusDEvenement* bus = BusDEvenement::instance())
            bus->evenementSurvenu(Evenement::SORTIR_OU_CACHER_LANCE_PIERRE_DEMANDE);
        lecteur_.advanceFrame();
    }

private:
    double x(engine::Point p) const {
        return viewport_.x + p.x * viewport_.width / Configuration::instance().largeurDuJeu;
    }
    double y(engine::Point p) const {
        return viewport_.y + p.y * viewport_.height / Configuration::instance().hauteurDuJeu;
    }
    engine::ScenarioRunner& lecteur_;
    engine::Rect viewport_;
};

// The end of a level that a "level" line launched, met as the level presenter meets it: on "temps
// écoulé", "joueur mort" or "niveau terminé" the level's clock and the touch commands stop, so the
// lines after it change nothing of the level. Registered after the rules, which act first.
class FinDeLaPartie : public EcouteurDEvenement {
public:
    FinDeLaPartie(LanceurDeNiveau& lanceur, const engine::ScenarioRunner& lecteur)
        : lanceur_(lanceur), lecteur_(lecteur) {
        if (BusDEvenement* bus = BusDEvenement::instance())
            for (const Evenement* e : {&Evenement::TEMPS_ECOULE, &Evenement::JOUEUR_MORT, &Evenement::NIVEAU_TERMINE})
                bus->ajouteEcouteur(*this, *e);
    }
    ~FinDeLaPartie() override {
        if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
    }
    FinDeLaPartie(const FinDeLaPartie&) = delete;
    FinDeLaPartie& operator=(const FinDeLaPartie&) = delete;

    void evenementSurvenu(const Evenement&, const Charge&) override {
        // One end per play, as on the end-of-level screen.
        if (imageDeFin_) return;
        imageDeFin_ = lecteur_.framesRun();
        lanceur_.pause();
    }
    // The frame the level ended on, if it did.
    std::optional<std::size_t> imageDeFin() const { return imageDeFin_; }

private:
    LanceurDeNiveau& lanceur_;
    const engine::ScenarioRunner& lecteur_;
    std::optional<std::size_t> imageDeFin_;
};

struct Etat {
    std::function<MoonPebble*()> jeu;
    std::unique_ptr<LanceurDeNiveauGpu> lanceur;
    std::unique_ptr<FinDeLaPartie> fin;
    // The bot of the level in play: what it saw lasts from one "bot" line to the next, on the
    // level's own clock (frames since the level began).
    std::unique_ptr<DoigtALEcran> doigt;
    std::unique_ptr<JoueurAutomatique> joueur;
    std::size_t debutDuNiveau = 0;
    // The level presenter whose play the bot follows, for a level chosen in the menus.
    std::weak_ptr<Presentateur> presentateur;
};

Etat& etat() {
    static Etat e;
    return e;
}

// Frames allowed for the game to start, and for a level's pictures to load.
constexpr int kImagesMax = 600;

std::string verifieNiveau(const std::vector<std::string>& a) {
    if (a.size() != 3) return "level takes 3 arguments, got " + std::to_string(a.size());
    bool connu = false;
    for (const auto& fiche : Niveaux::instance().tousLesNiveauxAPlat()) connu |= fiche->id == a[0];
    if (!connu) return "\"" + a[0] + "\" is not a level of the catalogue";
    if (!Mode::pour(a[1])) return "\"" + a[1] + "\" is not a mode (survie or timeAttack)";
    if (!Difficulte::pour(a[2])) return "\"" + a[2] + "\" is not a difficulty (facile, normal or difficile)";
    return {};
}

bool secondes(const std::string& mot, double& valeur) {
    auto [fin, erreur] = std::from_chars(mot.data(), mot.data() + mot.size(), valeur);
    return erreur == std::errc() && fin == mot.data() + mot.size() && std::isfinite(valeur);
}

std::string verifieBot(const std::vector<std::string>& a) {
    double s = 0;
    if (a.size() != 1) return "bot takes 1 argument, got " + std::to_string(a.size());
    if (!secondes(a[0], s) || s <= 0 || s > 3600) return "\"" + a[0] + "\" is not a number of seconds from 0 to 3600";
    return {};
}

Jeu& racine(engine::ScenarioRunner& lecteur) {
    for (int i = 0; i < kImagesMax && lecteur.runtime().running(); ++i) {
        MoonPebble* jeu = etat().jeu ? etat().jeu() : nullptr;
        engine::Display* gpu = jeu ? jeu->affichageGpu() : nullptr;
        if (gpu && gpu->isStarted() && gpu->root())
            if (auto* racine = dynamic_cast<Jeu*>(gpu->root())) return *racine;
        lecteur.advanceFrame();
    }
    throw std::runtime_error("the game did not start");
}

void quitteLeNiveau() {
    etat().joueur.reset();
    etat().doigt.reset();
    etat().presentateur.reset();
    etat().fin.reset();
    if (etat().lanceur && etat().lanceur->estLance()) etat().lanceur->quitte();
    etat().lanceur.reset();
}

// A level launched by a line takes the screens over as the level presenter does: the presenter on
// display (the home screen's, a level's chosen in the menus) hands over, leaving the bus, and its
// screen goes; the launched level has nothing over it.
void prendLesEcrans() {
    FabriquePresentation* presentation = FabriquePresentation::instance();
    if (!presentation) return;
    presentation->navigateur().clearScreen();
    if (Presentateur* affiche = presentation->presentateurAffiche())
        if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*affiche);
    presentation->retiens(nullptr);
    // Now, not at the next frame: a level presenter let go quits its level before this one loads.
    presentation->liberePresentateursRetires();
}

void lanceNiveau(engine::ScenarioRunner& lecteur, const std::vector<std::string>& a) {
    Jeu& jeu = racine(lecteur);
    quitteLeNiveau();
    prendLesEcrans();
    if (!ChargeurDeNiveau::instance().peutCharger(a[0]))
        throw std::runtime_error("the level \"" + a[0] + "\" is not in this package");
    ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
    configuration.mode = a[1];
    configuration.difficulte = a[2];
    // As the level presenter's own screen: nothing of the menus covers the level.
    engine::Stage& scene = *jeu.stage();
    for (std::size_t i = 0; i < scene.numChildren(); ++i)
        if (&scene.childAt(i) != &jeu) scene.childAt(i).setVisible(false);

    const DescriptionNiveau niveau = ChargeurDeNiveau::instance().charge(a[0]);
    etat().lanceur = std::make_unique<LanceurDeNiveauGpu>(jeu);
    // Shared: a batch still under way when this returns must not reach back into it.
    auto pret = std::make_shared<bool>(false);
    etat().lanceur->prepareLancement(niveau, [pret] { *pret = true; });
    for (int i = 0; i < kImagesMax && !*pret && lecteur.runtime().running(); ++i) lecteur.advanceFrame();
    if (!*pret) throw std::runtime_error("the pictures of \"" + a[0] + "\" did not load");
    if (!etat().lanceur->lance(niveau, configuration))
        throw std::runtime_error("the level \"" + a[0] + "\" was refused (see the log)");
    etat().fin = std::make_unique<FinDeLaPartie>(*etat().lanceur, lecteur);
    etat().lanceur->demarre();
    etat().debutDuNiveau = lecteur.framesRun();
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(Evenement::NIVEAU_PRET);
}

// One line on the standard output, next to the scenario's own: how the play stands.
void rapporte(const JoueurAutomatique& joueur, double maintenant) {
    const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
    if (!regles) return;
    const Mode& mode = regles->mode();
    std::string fin = "playing";
    if (mode.termine()) {
        if (mode.pointsDeVieLimite())
            fin = mode.pointsDeVie() <= 0 ? "lives lost" : "level ended";
        else
            fin = mode.tempsRestant() <= 0 ? "time up" : "level ended";
    }
    std::cout << "bot: " << std::fixed << std::setprecision(1) << maintenant << " s into the level, " << joueur.tirs()
              << " shots, score " << mode.score().valeur();
    if (mode.pointsDeVieLimite()) std::cout << ", lives " << mode.pointsDeVie();
    if (mode.tempsLimite()) std::cout << ", time left " << mode.tempsRestant() << " s";
    std::cout << ", " << fin << std::endl;
}

// The identifier of the screen on display, empty before the menus are up.
std::string ecranAffiche() {
    FabriquePresentation* presentation = FabriquePresentation::instance();
    return presentation ? presentation->navigateur().activeScreenId() : std::string();
}

// A level started through the menus: its presenter is on display. The bot waits for the level
// to load and, on the objective screen, presses the start button with its finger. True once
// the in-level display is up.
bool entreDansLeNiveauDesMenus(engine::ScenarioRunner& lecteur, DoigtALEcran& doigt) {
    FabriquePresentation* presentation = FabriquePresentation::instance();
    if (!presentation || !dynamic_cast<PresentateurNiveau*>(presentation->presentateurAffiche())) return false;
    for (int i = 0; i < kImagesMax && lecteur.runtime().running(); ++i) {
        const std::string ecran = ecranAffiche();
        if (ecran == VueNiveauGpu::NOM) return true;
        if (ecran != VueObjectifDuNiveauGpu::NOM) {
            lecteur.advanceFrame();
            continue;
        }
        auto* objectif = dynamic_cast<BaseScreen*>(presentation->navigateur().activeScreen());
        BoutonTextureGpu* commencer = nullptr;
        for (engine::DisplayObject* controle : objectif ? objectif->controles() : std::vector<engine::DisplayObject*>{})
            if (auto* bouton = dynamic_cast<BoutonTextureGpu*>(controle)) commencer = bouton;
        if (!commencer) return false;
        // The screen's own animations bring its controls in; a player waits for them.
        for (int j = 0; j < 30; ++j) lecteur.advanceFrame();
        const engine::Rect r = commencer->boundsIn(nullptr);
        const engine::Point centre{r.x + r.width / 2, r.y + r.height / 2};
        doigt.pose(centre);
        lecteur.advanceFrame();
        doigt.leve(centre);
        lecteur.advanceFrame();
    }
    return ecranAffiche() == VueNiveauGpu::NOM;
}

void joueAutomatiquement(engine::ScenarioRunner& lecteur, const std::vector<std::string>& a) {
    double duree = 0;
    secondes(a[0], duree);
    const bool parLesMenus = !etat().lanceur || !etat().lanceur->estLance();
    if (parLesMenus) {
        DoigtALEcran doigt(lecteur, etat().jeu()->affichageGpu()->viewport());
        if (!entreDansLeNiveauDesMenus(lecteur, doigt))
            throw std::runtime_error("no level to play: a \"level\" line, or a level chosen in the menus, comes first");
        // A new play (a replay, the next level) gets a bot of its own, on its own clock.
        auto& presentateur = *FabriquePresentation::instance()->presentateurAffiche();
        if (etat().presentateur.lock().get() != &presentateur) {
            etat().joueur.reset();
            etat().doigt.reset();
            etat().presentateur = presentateur.weak_from_this();
            etat().debutDuNiveau = lecteur.framesRun();
        }
    }
    if (!ApplicateurDesReglesDuJeu::instance())
        throw std::runtime_error("no level to play: its rules are not in place");
    if (!etat().joueur) {
        etat().doigt = std::make_unique<DoigtALEcran>(lecteur, etat().jeu()->affichageGpu()->viewport());
        etat().joueur = std::make_unique<JoueurAutomatique>(*etat().doigt);
    }
    JoueurAutomatique& joueur = *etat().joueur;
    const bool finiAvant = ApplicateurDesReglesDuJeu::instance()->mode().termine();
    const std::size_t fin = lecteur.framesRun() + static_cast<std::size_t>(std::llround(duree * 60));
    // A level ended by its rules reports where it stood at its end.
    const auto maintenant = [&] {
        const std::size_t image =
            etat().fin && etat().fin->imageDeFin() ? *etat().fin->imageDeFin() : lecteur.framesRun();
        return static_cast<double>(image - etat().debutDuNiveau) / 60.0;
    };
    while (lecteur.framesRun() < fin && lecteur.runtime().running()) {
        const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
        if (!regles || regles->mode().termine()) break;
        // From the menus the bot plays only on the in-level display: it never presses a button
        // of the end-of-level screen, and it leaves a pause to the scenario.
        if (parLesMenus && ecranAffiche() != VueNiveauGpu::NOM) break;
        if (!joueur.agis(maintenant())) lecteur.advanceFrame();
    }
    // Never left with the finger down.
    while (joueur.enGeste() && lecteur.runtime().running()) joueur.agis(maintenant());
    // Short lines in a row (a test's steps) report only the end of the play.
    const ApplicateurDesReglesDuJeu* regles = ApplicateurDesReglesDuJeu::instance();
    if (duree >= 1 || (regles && regles->mode().termine() && !finiAvant)) rapporte(joueur, maintenant());
}

}  // namespace

void CommandesDeScenario::enregistre(std::function<MoonPebble*()> jeu) {
    etat().jeu = std::move(jeu);
    engine::Scenario::defineCommand("level", {"level ID MODE DIFFICULTY", verifieNiveau, lanceNiveau});
    engine::Scenario::defineCommand("bot", {"bot SECONDS", verifieBot, joueAutomatiquement});
}

void CommandesDeScenario::termine() {
    quitteLeNiveau();
    engine::Scenario::undefineCommand("level");
    engine::Scenario::undefineCommand("bot");
    etat().jeu = nullptr;
}
