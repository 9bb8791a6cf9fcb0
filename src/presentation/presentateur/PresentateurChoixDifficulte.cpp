/*
 * Stores the picked difficulty in the shared settings before handing over to the mode choice,
 * because the level list reads it there; back returns home.
 */
#include "presentation/presentateur/PresentateurChoixDifficulte.hpp"

#include "jeu/ConfigurationDuJeu.hpp"
#include "presentation/FabriquePresentation.hpp"

void PresentateurChoixDifficulte::vuePrete() {
    garde(_vue->onDifficulteChoisie().connect([this](const std::string& difficulte) {
        ConfigurationDuJeu::instance().difficulte = difficulte;
        donneLaMainA(fabrique().choixModeDeJeu());
    }));
}

void PresentateurChoixDifficulte::retourDemande() { donneLaMainA(fabrique().accueil()); }
