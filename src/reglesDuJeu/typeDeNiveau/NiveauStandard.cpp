/*
 * Listens for hit targets and turns each hit into a bonus or malus verdict, given by the target's
 * state at that moment.
 */
#include "reglesDuJeu/typeDeNiveau/NiveauStandard.hpp"

#include "evenement/BusDEvenement.hpp"
#include "objet/cible/Cible.hpp"
#include "outils/Exceptions.hpp"

void NiveauStandard::faisLInitialisation() {
    if (BusDEvenement* bus = BusDEvenement::instance()) bus->ajouteEcouteur(*this, Evenement::CIBLE_TOUCHEE);
}

void NiveauStandard::evenementSurvenu(const Evenement& evenement, const Charge& charge) {
    TypeDeNiveau::evenementSurvenu(evenement, charge);
    if (&evenement != &Evenement::CIBLE_TOUCHEE) return;
    // A hit event that carries no target gives no verdict.
    if (Cible* cible = charge.objet<Cible>()) decideParLEtat(*cible);
}

void NiveauStandard::decideParLEtat(Cible& cible) {
    bool bonus = false;
    try {
        bonus = cible.etat().egalA(*cible.etatBonus());
    } catch (const ErreurAImplementer&) {
        bonus = false;
    }
    // Outside the try, so that an ErreurAImplementer thrown by the hit itself is not taken for a
    // missing bonus state.
    if (bonus)
        cible.tuEsToucheeEnBonus();
    else
        cible.tuEsToucheeEnMalus();
}
