// The game as the shipped binary runs it (headless, from the same options), stopped at a given
// point so that the whole process can be timed and weighed from outside:
//   partie_mesuree accueil [OPTIONS]      exits once the home screen is drawn and takes touches
//   partie_mesuree niveau ID [OPTIONS]    from the home screen to the level list, then the tap on
//                                         the level: exits after its first second on screen
// Frames run back to back, with no real time. The line "accueil" on the standard output says when
// the home screen is up. The exit goes through the game's own teardown; the
// last line on the standard output is then the peak resident memory, as the kernel counts it
// ("VmHWM: N kB": the peak of this program alone, which a parent's accounting would not give).
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MoonPebble.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Display.hpp"
#include "engine/platform/Runtime.hpp"
#include "execution/ExecutionDuJeu.hpp"
#include "execution/OptionsDeLancement.hpp"
#include "jeu/ConfigurationDuJeu.hpp"
#include "presentation/FabriquePresentation.hpp"

namespace {

constexpr double kImage = 1.0 / 60;

bool accueilAffiche(ExecutionDuJeu& execution) {
    for (int i = 0; i < 600 && execution.runtime().running(); ++i) {
        execution.runtime().step(kImage);
        const engine::Display* gpu = execution.moonPebble().affichageGpu();
        if (gpu && gpu->isStarted() && gpu->root()) return true;
    }
    return false;
}

bool niveauAffiche(ExecutionDuJeu& execution, const std::string& id) {
    ConfigurationDuJeu::instance().mode = "survie";
    ConfigurationDuJeu::instance().difficulte = "normal";
    FabriquePresentation& presentation = *FabriquePresentation::instance();
    presentation.choixNiveau()->affiche();
    for (int i = 0; i < 30; ++i) execution.runtime().step(kImage);
    presentation.niveau()->affiche(nlohmann::json{{"id", id}});
    engine::Container& racine = *presentation.racine();
    for (int i = 0; i < 600 && racine.numChildren() == 0; ++i) execution.runtime().step(kImage);
    if (racine.numChildren() == 0) return false;
    for (int i = 0; i < 60; ++i) execution.runtime().step(kImage);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const std::string but = arguments.empty() ? "" : arguments.front();
    std::string niveau;
    if (but == "niveau" && arguments.size() >= 2) niveau = arguments[1];
    if (but != "accueil" && niveau.empty()) {
        std::cerr << "usage: partie_mesuree accueil|niveau ID [game options]\n";
        return 2;
    }
    arguments.erase(arguments.begin(), arguments.begin() + (niveau.empty() ? 1 : 2));
    std::string erreur;
    const auto options = OptionsDeLancement::lis(arguments, erreur);
    if (!options) {
        std::cerr << erreur << "\n";
        return 2;
    }
    int code = 0;
    {
        ExecutionDuJeu execution(*options, MOONPEBBLE_PACKAGE_DIR, true);
        const bool accueil = accueilAffiche(execution);
        if (accueil) std::cout << "accueil" << std::endl;
        if (!accueil || (!niveau.empty() && !niveauAffiche(execution, niveau)))
            code = 1;
        else
            code = execution.codeDeSortie();
    }
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.starts_with("VmHWM:")) std::cout << ligne << std::endl;
    return code;
}
