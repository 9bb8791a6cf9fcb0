#include "presentation/presentateur/PresentateurChoixDifficulte.hpp"

#include "FabriquePresentation.hpp"
#include "jeu/ConfigurationDuJeu.hpp"

void PresentateurChoixDifficulte::vuePrete() {
    garde(_vue->onDifficulteChoisie().connect([this](const std::string& difficulte) {
        ConfigurationDuJeu::instance().difficulte = difficulte;
        donneLaMainA(fabrique().choixModeDeJeu());
    }));
}

void PresentateurChoixDifficulte::retourDemande() { donneLaMainA(fabrique().accueil()); }
