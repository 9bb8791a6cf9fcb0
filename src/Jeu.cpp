/*
 * Starts the game once its root object reaches a stage, then turns each frame and each touch it
 * receives into a bus event. The constructor only registers for that arrival; installeToi does the
 * rest in a fixed order, as later services rely on earlier ones. Application must be initialised
 * beforehand, because its instance is used at once.
 */
#include "Jeu.hpp"

#include <cmath>

#include "affichage/FabriqueDApparence.hpp"
#include "affichage/gpu/apparence/FabriqueDApparenceGpu.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "application/Application.hpp"
#include "configuration/Configuration.hpp"
#include "deplacement/FabriqueDeDeplacement.hpp"
#include "deplacement/gpu/FabriqueDeDeplacementGpu.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/Touch.hpp"
#include "evenement/BusDEvenement.hpp"
#include "evenement/PropagateurSaisieUtilisateurVersBus.hpp"
#include "horloge/FabriqueDeChronometre.hpp"
#include "horloge/gpu/FabriqueDeChronometreGpu.hpp"
#include "presentation/FabriquePresentation.hpp"
#include "presentation/gpu/AzureThemePersonnalise.hpp"
#include "reglesDuJeu/SauvegardeDeLaProgression.hpp"
#include "son/FabriqueDeSon.hpp"

Jeu::Jeu() {
    ajout_ = onAddedToStage.connectOnce([this] { installeToi(); });
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
Jeu::~Jeu() = default;

void Jeu::installeToi() {
    engine::Stage& scene = *stage();

    const Configuration& configuration = Configuration::instance();
    // Rounded to int in the same way as the early font decoding in MoonPebble, so both ask for the
    // same sizes.
    for (double taille :
         {configuration.taillePoliceNormale, configuration.taillePolicePetite, configuration.taillePoliceGrande})
        Polices::assurePoliceEnCache(static_cast<int>(std::lround(taille)));

    // The bus comes first: the progress saver takes a reference to its instance.
    BusDEvenement::initialise();
    sauvegardeDeLaProgression_ = std::make_unique<SauvegardeDeLaProgression>(*BusDEvenement::instance());

    Application::instance()->demarre();

    FabriqueDApparence::definisInstance(std::make_unique<FabriqueDApparenceGpu>());
    FabriqueDeDeplacement::definisInstance(std::make_unique<FabriqueDeDeplacementGpu>());
    FabriqueDeChronometre::definisInstance(std::make_unique<FabriqueDeChronometreGpu>());
    FabriqueDeSon::definisInstance(Application::instance()->nouvelleFabriqueDeSon());

    PropagateurSaisieUtilisateurVersBus::initialise(scene);

    FabriquePresentation::initialise(*this);

    image_ = scene.onEnterFrame.connect([this](double secondes) { surImage(secondes); });
    toucher_ = onTouch.connect([this](engine::TouchEvent& evenement) { surToucher(evenement); });

    // Sizes in the game's own units: no density scaling.
    theme_ = std::make_unique<AzureThemePersonnalise>(scene, false);
    FabriquePresentation& presentation = *FabriquePresentation::instance();
    // The navigator goes on after the theme exists, so the theme can style controls as they
    // arrive.
    scene.addChild(presentation.navigateur());
    presentation.accueil()->affiche();
}

// Retired presenters are freed before the time event goes out, so none of them is still there to
// receive it.
void Jeu::surImage(double secondes) {
    // Presenters that handed over during the last frame are done with their handlers by now.
    if (FabriquePresentation* presentation = FabriquePresentation::instance())
        presentation->liberePresentateursRetires();
    BusDEvenement::instance()->evenementSurvenu(Evenement::LE_TEMPS_PASSE, secondes);
}

void Jeu::surToucher(engine::TouchEvent& evenement) {
    BusDEvenement::instance()->evenementSurvenu(Evenement::TOUCHE_DETECTE, Charge::objet(evenement));
}
