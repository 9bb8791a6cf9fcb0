/*
 * Fills the options screen from the shared settings and writes each change back to them, saving
 * straight away. The handlers capture nothing, since they reach the settings through the
 * singleton. A language goes to the view with its name as value, and the view's signal brings back
 * a code to look up.
 */
#include "presentation/presentateur/PresentateurOptions.hpp"

#include "jeu/ConfigurationDuJeu.hpp"
#include "langue/Langue.hpp"
#include "presentation/FabriquePresentation.hpp"

void PresentateurOptions::vuePrete() {
    garde(_vue->onInterrupteurBruitagesChange().connect([](bool actives) {
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.bruitagesActives = actives;
        (void)configuration.sauvegardeToi();
    }));
    garde(_vue->onInterrupteurMusiqueChange().connect([](bool activee) {
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.musiqueActivee = activee;
        (void)configuration.sauvegardeToi();
    }));
    garde(_vue->onComboLanguesChangee().connect([](const std::string& code) {
        const Langue* langue = Langue::pour(code);
        // An unknown code keeps the present language and saves nothing.
        if (!langue) return;
        ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
        configuration.langue = langue;
        (void)configuration.sauvegardeToi();
    }));
}

void PresentateurOptions::affiche(const nlohmann::json& donnees) {
    Presentateur::affiche(donnees);
    const ConfigurationDuJeu& configuration = ConfigurationDuJeu::instance();
    nlohmann::json langues = nlohmann::json::array();
    int indice = -1;
    for (const Langue* langue : Langue::toutes()) {
        // The size is read before the push, so it is the index of the entry about to be added: a
        // match on the third language gives 2. With no match, -1 becomes 0 below, the first entry.
        if (indice < 0 && langue->nom() == configuration.langue->nom()) indice = static_cast<int>(langues.size());
        langues.push_back({{"texte", langue->texte()}, {"valeur", langue->nom()}});
    }
    _vue->configuration({{"interrupteurBruitages", configuration.bruitagesActives},
                         {"interrupteurMusique", configuration.musiqueActivee},
                         {"indiceLangueSelectionnee", indice < 0 ? 0 : indice},
                         {"langues", langues}});
}

void PresentateurOptions::retourDemande() { donneLaMainA(fabrique().accueil()); }
