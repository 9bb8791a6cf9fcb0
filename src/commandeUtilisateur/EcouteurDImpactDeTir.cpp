/*
 * Turns the end of a projectile's flight into a touch on at most one target. Once initialised, the
 * listener receives that event from the bus, searches the current world's targets and tells the
 * first one that the projectile satisfies. Stopping it withdraws it from the bus.
 */
#include "commandeUtilisateur/EcouteurDImpactDeTir.hpp"

#include <memory>

#include "evenement/BusDEvenement.hpp"
#include "monde/Monde.hpp"
#include "objet/SpecificationTouche.hpp"
#include "objet/Touchable.hpp"
#include "objet/projectile/Projectile.hpp"

void EcouteurDImpactDeTir::initialise() {
    // The earlier listener goes first, so that two never answer the same landing.
    stoppe();
    EcouteurDImpactDeTir& ecouteur = installe(std::make_unique<EcouteurDImpactDeTir>());
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->ajouteEcouteur(ecouteur, Evenement::PROJECTILE_LANCE_TERMINE);
}

void EcouteurDImpactDeTir::quandStoppe() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->supprimeEcouteur(*this);
}

void EcouteurDImpactDeTir::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    if (&evenement != &Evenement::PROJECTILE_LANCE_TERMINE) return;
    const Projectile* projectile = charge.objet<Projectile>();
    Monde* monde = Monde::courant();
    // A landing without a projectile or a current world touches nothing.
    if (!projectile || !monde) return;
    const std::vector<Touchable*>& touchables = monde->touchables();
    // From the last, the one drawn on top; a target that cannot be hit now does not shield one below.
    for (std::size_t i = touchables.size(); i-- > 0;) {
        Touchable* touchable = touchables[i];
        if (touchable && SpecificationTouche::estSatisfaitePar(*touchable, *projectile)) {
            touchable->tuEsTouchee();
            return;
        }
    }
}
