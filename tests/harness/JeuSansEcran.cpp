#include "harness/JeuSansEcran.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "HeadlessRuntime.hpp"
#include "Jeu.hpp"
#include "MoonPebble.hpp"
#include "engine/Display.hpp"
#include "engine/Runtime.hpp"

JeuSansEcran::JeuSansEcran(const std::vector<std::string>& arguments, std::filesystem::path dossierDuPaquet)
    : sortie_(enginetest::scratchFolder("moonpebble-tests", "")) {
    ExecutionDuJeu::oublieLesServices();
    std::string erreur;
    auto options = OptionsDeLancement::lis(arguments, erreur);
    if (!options) throw std::invalid_argument(erreur);
    // Never the real per-user folder: each test keeps its own storage.
    if (options->dossierDeSauvegarde.empty()) {
        std::filesystem::remove_all(sortie_ / "sauvegarde");
        options->dossierDeSauvegarde = (sortie_ / "sauvegarde").string();
    }
    execution_ = std::make_unique<ExecutionDuJeu>(*options, dossierDuPaquet, true);
    lecteur_ = std::make_unique<engine::ScenarioRunner>(execution_->runtime(), sortie_);
}

JeuSansEcran::~JeuSansEcran() {
    lecteur_.reset();
    execution_.reset();
    ExecutionDuJeu::oublieLesServices();
}

JeuSansEcran& JeuSansEcran::fais(const std::string& ligne) {
    lecteur_->runLine(ligne);
    return *this;
}

JeuSansEcran& JeuSansEcran::demarre() {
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
