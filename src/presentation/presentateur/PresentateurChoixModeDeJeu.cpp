#include "presentation/presentateur/PresentateurChoixModeDeJeu.hpp"

#include "FabriquePresentation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"

void PresentateurChoixModeDeJeu::vuePrete() {
    garde(_vue->onModeDeJeuChoisi().connect([this](const std::string& mode) {
        ConfigurationDuJeu::instance().mode = mode;
        donneLaMainA(fabrique().choixNiveau());
    }));
}

void PresentateurChoixModeDeJeu::retourDemande() { donneLaMainA(fabrique().choixDifficulte()); }
