#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scenario/Scenario.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"

namespace engine {
class Display;
}
class DescriptionNiveau;
class Jeu;
class LanceurDeNiveauGpu;

// The real game, run in-process under SDL's dummy video driver with no real time: tests feed
// it scenario lines (touches in screen pixels, keys, waits) and may save frames as PNG.
class JeuSansEcran {
public:
    // Options as on the command line, such as {"--screen", "768x1024"}.
    explicit JeuSansEcran(const std::vector<std::string>& arguments = {},
                          std::filesystem::path dossierDuPaquet = MOONPEBBLE_PACKAGE_DIR);
    ~JeuSansEcran();

    // One scenario line: "wait 0.5", "tap 100 200", "key back", "shot nom.png"...
    JeuSansEcran& fais(const std::string& ligne);
    // Frames until the GPU display runs (its context made and the root set up).
    JeuSansEcran& demarre();

    engine::Runtime& runtime() { return execution_->runtime(); }
    MoonPebble& moonPebble() { return execution_->moonPebble(); }
    engine::Display* affichage();
    Jeu* jeu();
    engine::ScenarioRunner& lecteur() { return *lecteur_; }
    // Launches a level as the level presenter will: prepares it and, once its pictures are in,
    // launches it with the player's settings, starts it and posts "niveau prêt". From its
    // identifier (the loaded level, "commun" included) or from a description written in a test.
    // The game must have started.
    LanceurDeNiveauGpu& lanceNiveau(const std::string& id);
    LanceurDeNiveauGpu& lanceNiveau(const DescriptionNiveau& description);
    // Quits the level launched here, if any.
    void quitteNiveau();
    LanceurDeNiveauGpu* lanceur() { return lanceur_.get(); }

    // Where shots are saved.
    const std::filesystem::path& dossierDeSortie() const { return sortie_; }
    // Frames worth keeping: these shots are copied to the folder MOONPEBBLE_CAPTURES names, if any.
    void garde(const std::vector<std::string>& noms) const;

private:
    std::filesystem::path sortie_;
    std::unique_ptr<ExecutionDuJeu> execution_;
    std::unique_ptr<engine::ScenarioRunner> lecteur_;
    std::unique_ptr<LanceurDeNiveauGpu> lanceur_;
};
