/*
 * Listens to the bus for raw touch and keyboard events and posts their translations back on the
 * same bus. These postings are nested: listeners of the translated event run before the raw one
 * reaches its next listener.
 */
#include "evenement/PropagateurSaisieUtilisateurVersBus.hpp"

#include <memory>

#include "engine/input/Keyboard.hpp"
#include "engine/input/Touch.hpp"
#include "evenement/BusDEvenement.hpp"

// The bus holds listeners weakly: the service holds the one bridge of the run.
void PropagateurSaisieUtilisateurVersBus::initialise(engine::DisplayObject& conteneur) {
    // The bridge is installed before it is registered, since the bus does not keep it alive. The
    // bus has to be in place before this call.
    PropagateurSaisieUtilisateurVersBus& pont =
        installe(std::make_unique<PropagateurSaisieUtilisateurVersBus>(conteneur));
    BusDEvenement& bus = *BusDEvenement::instance();
    bus.ajouteEcouteur(pont, Evenement::TOUCHE_DETECTE);
    bus.ajouteEcouteur(pont, Evenement::SAISIE_CLAVIER);
}

void PropagateurSaisieUtilisateurVersBus::quandStoppe() {
    // The bus may already be gone when the bridge stops. With no event given, the bridge leaves
    // every list.
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void PropagateurSaisieUtilisateurVersBus::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    if (&evenement == &Evenement::TOUCHE_DETECTE) {
        // A payload of another type gives null and is ignored.
        if (const auto* toucher = charge.objet<engine::TouchEvent>()) propageToucher(*toucher);
    } else if (&evenement == &Evenement::SAISIE_CLAVIER) {
        if (auto* clavier = charge.objet<engine::KeyboardEvent>()) propageClavier(*clavier);
    }
}

void PropagateurSaisieUtilisateurVersBus::propageToucher(const engine::TouchEvent& evenement) const {
    // Only the first touch within the container is followed; other fingers are ignored.
    const engine::Touch* toucher = evenement.touchWithin(conteneur_);
    if (!toucher) return;
    const Evenement* traduit = nullptr;
    switch (toucher->phase()) {
        case engine::TouchPhase::Began: traduit = &Evenement::TOUCHE_COMMENCE; break;
        case engine::TouchPhase::Moved: traduit = &Evenement::TOUCHE_DEPLACE; break;
        case engine::TouchPhase::Ended: traduit = &Evenement::TOUCHE_TERMINE; break;
        // Other phases post nothing.
        default: return;
    }
    BusDEvenement::instance()->evenementSurvenu(*traduit, toucher->location(conteneur_));
}

void PropagateurSaisieUtilisateurVersBus::propageClavier(engine::KeyboardEvent& evenement) {
    // Key releases and other keys are left alone, so one press asks for one return.
    if (!evenement.isDown() || !(evenement.isBack() || evenement.isBackspace())) return;
    BusDEvenement::instance()->evenementSurvenu(Evenement::RETOUR_DEMANDE);
    evenement.preventDefault();
}
