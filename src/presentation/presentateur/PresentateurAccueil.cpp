/*
 * Turns the home view's signals into handovers to other presenters, a quit event or the
 * application's web page. The next presenter is asked of the factory when the signal fires, not
 * when it is connected.
 */
#include "presentation/presentateur/PresentateurAccueil.hpp"

#include "application/Application.hpp"
#include "evenement/BusDEvenement.hpp"
#include "presentation/FabriquePresentation.hpp"

namespace {
// Shared by the quit button and the back request; without a bus it does nothing.
void quitte() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->evenementSurvenu(Evenement::JEU_QUITTE);
}
}  // namespace

void PresentateurAccueil::vuePrete() {
    garde(_vue->onJeu().connect([this] { donneLaMainA(fabrique().choixDifficulte()); }));
    garde(_vue->onOptions().connect([this] { donneLaMainA(fabrique().options()); }));
    garde(_vue->onDebug().connect([this] { donneLaMainA(fabrique().debug()); }));
    garde(_vue->onQuitter().connect([] { quitte(); }));
    garde(_vue->onInfo().connect([this] { donneLaMainA(fabrique().info()); }));
    garde(_vue->onAcheter().connect([this] {
        if (Application* application = Application::instance()) afficheurDeContenuWeb().affiche(application->url());
    }));
}

void PresentateurAccueil::affiche(const nlohmann::json& donnees) {
    Presentateur::affiche(donnees);
    Application* application = Application::instance();
    // Without an Application, both buttons are given false.
    _vue->boutonQuitterAffiche(application && application->fermable());
    _vue->boutonAcheterAffiche(application && application->lite());
}

void PresentateurAccueil::retourDemande() { quitte(); }
