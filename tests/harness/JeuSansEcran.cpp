/*
 * Runs the game in-process without a screen and moves it forward frame by frame through scenario
 * lines. The constructor builds the game and its scenario reader, demarre() runs frames until the
 * GPU display has a root, and only then can lanceNiveau() put a level on that root. Both waits go
 * through fais(), so they are bounded by a number of frames, not by the wall clock. The reader and
 * the launcher are built on the game's objects, so the destructor takes them down before the game.
 */
#include "harness/JeuSansEcran.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "HeadlessRuntime.hpp"
#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"
#include "evenement/BusDEvenement.hpp"
#include "execution/scenario/CommandesDeScenario.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "lancement/gpu/LanceurDeNiveauGpu.hpp"
#include "niveau/ChargeurDeNiveau.hpp"
#include "niveau/DescriptionNiveau.hpp"

JeuSansEcran::JeuSansEcran(const std::vector<std::string>& arguments, std::filesystem::path dossierDuPaquet)
    : sortie_(enginetest::scratchFolder("moonpebble-tests", "")) {
    ExecutionDuJeu::oublieLesServices();
    std::string erreur;
    // Options that cannot be read throw before any game is made; as the constructor has not
    // finished, the destructor does not run.
    auto options = OptionsDeLancement::lis(arguments, erreur);
    if (!options) throw std::invalid_argument(erreur);
    // Never the real per-user folder: each test keeps its own storage.
    if (options->dossierDeSauvegarde.empty()) {
        // Emptied, so nothing saved by an earlier run is read; a folder named in the arguments is
        // kept as it is, which lets two runs share a save.
        std::filesystem::remove_all(sortie_ / "sauvegarde");
        options->dossierDeSauvegarde = (sortie_ / "sauvegarde").string();
    }
    execution_ = std::make_unique<ExecutionDuJeu>(*options, dossierDuPaquet, true);
    lecteur_ = std::make_unique<engine::ScenarioRunner>(execution_->runtime(), sortie_);
    // The lambda holds this object, so the destructor calls termine() before anything it reads is
    // gone.
    CommandesDeScenario::enregistre([this] { return execution_ ? &execution_->moonPebble() : nullptr; });
}

JeuSansEcran::~JeuSansEcran() {
    CommandesDeScenario::termine();
    quitteNiveau();
    lanceur_.reset();
    lecteur_.reset();
    execution_.reset();
    ExecutionDuJeu::oublieLesServices();
}

JeuSansEcran& JeuSansEcran::fais(const std::string& ligne) {
    lecteur_->runLine(ligne);
    return *this;
}

JeuSansEcran& JeuSansEcran::demarre() {
    // At most 120 frames of 0.016 s, that is 1.92 s of game time; a runtime that stops running
    // ends the wait early, with the same exception.
    for (int i = 0; i < 120 && runtime().running(); ++i) {
        engine::Display* gpu = affichage();
        if (gpu && gpu->isStarted() && gpu->root()) return *this;
        fais("wait 0.016");
    }
    throw std::runtime_error("the game did not start within two seconds");
}

engine::Display* JeuSansEcran::affichage() { return moonPebble().affichageGpu(); }

Jeu* JeuSansEcran::jeu() {
    engine::Display* gpu = affichage();
    return gpu ? dynamic_cast<Jeu*>(gpu->root()) : nullptr;
}

LanceurDeNiveauGpu& JeuSansEcran::lanceNiveau(const std::string& id) {
    return lanceNiveau(ChargeurDeNiveau::instance().charge(id));
}

LanceurDeNiveauGpu& JeuSansEcran::lanceNiveau(const DescriptionNiveau& description) {
    Jeu* racine = jeu();
    if (!racine) throw std::logic_error("lanceNiveau: the game has not started");
    quitteNiveau();
    // The level presenter's screen stands in for the home screen: nothing else covers the level.
    engine::Stage& scene = affichage()->stage();
    // The siblings are hidden, not removed, and quitteNiveau() does not show them again.
    for (std::size_t i = 0; i < scene.numChildren(); ++i)
        if (&scene.childAt(i) != racine) scene.childAt(i).setVisible(false);
    lanceur_ = std::make_unique<LanceurDeNiveauGpu>(*racine);
    // Shared: a batch that has not come in yet must not reach back into this frame.
    auto pret = std::make_shared<bool>(false);
    lanceur_->prepareLancement(description, [pret] { *pret = true; });
    for (int i = 0; i < 120 && !*pret; ++i) fais("wait 0.016");
    if (!*pret) throw std::runtime_error("the level's pictures did not load within two seconds");
    // As the menus would have it: a mode and a difficulty chosen, a level of a known type.
    ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
    // Only unset choices are filled in, so a mode or difficulty set by the test before the launch
    // is kept.
    if (!configuration.mode) configuration.mode = "survie";
    if (!configuration.difficulte) configuration.difficulte = "normal";
    DescriptionNiveau joue = description;
    if (!joue.reglesDuJeu) joue.reglesDuJeu = DescriptionReglesDuJeu();
    if (!joue.reglesDuJeu->type) joue.reglesDuJeu->type = "standard";
    if (!lanceur_->lance(joue, configuration)) throw std::runtime_error("the level was refused (see the log)");
    lanceur_->demarre();
    BusDEvenement::instance()->evenementSurvenu(Evenement::NIVEAU_PRET);
    return *lanceur_;
}

void JeuSansEcran::quitteNiveau() {
    // The launcher itself stays after the level is quit, so lanceur() still returns it; the next
    // launch replaces it.
    if (lanceur_ && lanceur_->estLance()) lanceur_->quitte();
}

void JeuSansEcran::garde(const std::vector<std::string>& noms) const {
    const char* dossier = std::getenv("MOONPEBBLE_CAPTURES");
    if (!dossier || !*dossier) return;
    std::filesystem::create_directories(dossier);
    for (const std::string& nom : noms)
        std::filesystem::copy_file(sortie_ / nom, std::filesystem::path(dossier) / nom,
                                   std::filesystem::copy_options::overwrite_existing);
}
