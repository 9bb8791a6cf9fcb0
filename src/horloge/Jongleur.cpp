#include "horloge/Jongleur.hpp"

#include <memory>

#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "evenement/Evenement.hpp"

// The clock being replaced by initialise may be in the middle of its own advance: the juggler
// survives that.
void Jongleur::quandStoppe() {
    arrete_ = true;
    purge();
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void Jongleur::demarre() {
    BusDEvenement* bus = BusDEvenement::instance();
    if (!bus) {
        engine::log::warning("Jongleur", "aucun bus d'événements, le jongleur ne peut pas démarrer");
        return;
    }
    bus->ajouteEcouteur(*this, Evenement::LE_TEMPS_PASSE);
}

void Jongleur::pause() { enPause_ = true; }

void Jongleur::reprends() { enPause_ = false; }

void Jongleur::advanceTime(double secondes) {
    // Stopped: whatever the level's teardown still puts on this clock never runs.
    if (enPause_ || arrete_) return;
    Juggler::advanceTime(secondes);
}

void Jongleur::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    if (&evenement != &Evenement::LE_TEMPS_PASSE) return;
    const double* secondes = charge.nombre();
    if (!secondes) {
        // Once per clock: this would otherwise repeat on every frame.
        if (!chargeInvalideSignalee_)
            engine::log::warning("Jongleur", "« le temps passe » reçu sans nombre de secondes, ignoré");
        chargeInvalideSignalee_ = true;
        return;
    }
    advanceTime(*secondes);
}
