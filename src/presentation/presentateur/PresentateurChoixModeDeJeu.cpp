/*
 * Writes the picked mode to the shared settings, then opens the level list, which reads it there
 * to choose each level's record line.
 */
#include "presentation/presentateur/PresentateurChoixModeDeJeu.hpp"

#include "jeu/ConfigurationDuJeu.hpp"
#include "presentation/FabriquePresentation.hpp"

void PresentateurChoixModeDeJeu::vuePrete() {
    garde(_vue->onModeDeJeuChoisi().connect([this](const std::string& mode) {
        ConfigurationDuJeu::instance().mode = mode;
        donneLaMainA(fabrique().choixNiveau());
    }));
}

void PresentateurChoixModeDeJeu::retourDemande() { donneLaMainA(fabrique().choixDifficulte()); }
