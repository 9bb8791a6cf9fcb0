#include "outils/Jongleur.hpp"

#include <memory>

#include "engine/Log.hpp"
#include "evenement/BusDEvenement.hpp"
#include "evenement/Evenement.hpp"

namespace {
std::unique_ptr<Jongleur>& courant() {
    static std::unique_ptr<Jongleur> jongleur;
    return jongleur;
}
}  // namespace

Jongleur* Jongleur::instance() { return courant().get(); }

// The clock being replaced may be in the middle of its own advance: the juggler survives that.
void Jongleur::initialise() { courant() = std::make_unique<Jongleur>(); }

void Jongleur::stoppe() {
    Jongleur* jongleur = instance();
    if (!jongleur) return;
    jongleur->arrete_ = true;
    jongleur->purge();
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*jongleur);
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
