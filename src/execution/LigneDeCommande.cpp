#include "execution/LigneDeCommande.hpp"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "engine/Log.hpp"
#include "engine/platform/Runtime.hpp"
#include "engine/scenario/Scenario.hpp"
#include "engine/storage/FileSystem.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "execution/scenario/CommandesDeScenario.hpp"

namespace {

// The package folder "assetsLocaux" is built next to the executable.
std::filesystem::path dossierDuPaquet(const OptionsDeLancement& options) {
    return options.dossierDuPaquet.empty() ? engine::FileSystem::executableFolder()
                                           : std::filesystem::path(options.dossierDuPaquet);
}

bool ecranDisponible() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// A scenario wants no real display: one that is named but does not answer gives way to the dummy driver.
std::unique_ptr<ExecutionDuJeu> executionPourScenario(const OptionsDeLancement& options) {
    if (ecranDisponible()) {
        try {
            return std::make_unique<ExecutionDuJeu>(options, dossierDuPaquet(options), false);
        } catch (const std::runtime_error& e) {
            engine::log::warningLine("ExecutionDuJeu") << e.what() << "; running the scenario without a display";
        }
    }
    return std::make_unique<ExecutionDuJeu>(options, dossierDuPaquet(options), true);
}

}  // namespace

int LigneDeCommande::execute(const std::vector<std::string>& arguments) {
    std::string erreur;
    auto options = OptionsDeLancement::lis(arguments, erreur);
    if (!options) {
        engine::log::error("OptionsDeLancement", erreur + "\n" + OptionsDeLancement::usage());
        return 2;
    }
    try {
        if (options->scenario.empty()) {
            ExecutionDuJeu execution(*options, dossierDuPaquet(*options), false);
            return execution.joue();
        }
        // The whole scenario is read before the game starts, so a bad line costs no run.
        ExecutionDuJeu* enCours = nullptr;
        CommandesDeScenario::enregistre([&enCours] { return enCours ? &enCours->moonPebble() : nullptr; });
        const engine::Scenario scenario = engine::Scenario::load(options->scenario);
        const auto execution = executionPourScenario(*options);
        enCours = execution.get();
        // The level a command launched is quit (and saved) before the game goes, however the run ends.
        struct Fin {
            ~Fin() { CommandesDeScenario::termine(); }
        } fin;
        engine::ScenarioRunner lecteur(execution->runtime(), options->dossierDeSortie);
        lecteur.run(scenario);
        std::cout << lecteur.summary() << std::endl;
        return execution->codeDeSortie();
    } catch (const engine::ScenarioError& e) {
        // The file is the source, as a compiler names the file of a bad line.
        engine::log::error(options->scenario, e.what());
        return 2;
    } catch (const std::exception& e) {
        engine::log::error("ExecutionDuJeu", e.what());
        return 1;
    }
}
