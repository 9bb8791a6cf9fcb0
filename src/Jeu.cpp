#include "Jeu.hpp"

#include "engine/Stage.hpp"
#include "engine/Touch.hpp"
#include "evenement/BusDEvenement.hpp"
#include "evenement/PropagateurSaisieUtilisateurVersBus.hpp"
#include "outils/FabriqueDeChronometre.hpp"
#include "outils/gpu/FabriqueDeChronometreGpu.hpp"

Jeu::Jeu() {
    ajout_ = onAddedToStage.connectOnce([this] { installeToi(); });
}

void Jeu::installeToi() {
    engine::Stage& scene = *stage();

    // Still to come here: the bitmap font at the normal, small and large sizes.

    BusDEvenement::initialise();

    // Still to come here: the platform variant starts (Application::demarre).

    // Still to come here: the appearance, movement and sound factories get their back-ends.
    FabriqueDeChronometre::definisInstance(std::make_unique<FabriqueDeChronometreGpu>());

    PropagateurSaisieUtilisateurVersBus::initialise(scene);

    // Still to come here: the presentation's wiring, given this root.

    image_ = scene.onEnterFrame.connect([this](double secondes) { surImage(secondes); });
    toucher_ = onTouch.connect([this](engine::TouchEvent& evenement) { surToucher(evenement); });

    // Still to come here: the theme on the stage, the screen navigator added to the stage, and
    // the home screen shown.
}

void Jeu::surImage(double secondes) {
    BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, secondes);
}

void Jeu::surToucher(engine::TouchEvent& evenement) {
    BusDEvenement::instance()->evenementSurvenu(Evenement::TOUCHE_DETECTE, Charge::objet(evenement));
}
