/*
 * Chains the states of a memory card. Timed states lead on by themselves, each through a function
 * that makes its successor, until the card settles face up or face down. The two settled states
 * start no timer here: they announce themselves on the bus and wait for a hit or for the level
 * type.
 */
#include "objet/cible/etat/EtatsDeCibleMemory.hpp"

#include "configuration/Configuration.hpp"
#include "evenement/BusDEvenement.hpp"
#include "objet/cible/Cible.hpp"

namespace {
// Holds no data; it lets the captureless functions below make the next state.
const EtatsDeCibleMemory etats;

double transition() { return Configuration::instance().dureeTransitionCibleMemory; }
double initialisation() { return Configuration::instance().dureeCibleMemoryDevoileeEnInitialisation; }
}  // namespace

void EtatCibleMemoryAnnonce::activeToi(Objet& objet) {
    EtatDObjet::activeToi(objet);
    // The announcement is the last step, since a listener may answer by giving the card another
    // state. An object that is not a target, or a missing bus, leaves the state entered but
    // unannounced.
    if (auto* cible = dynamic_cast<Cible*>(&objet))
        if (BusDEvenement* bus = BusDEvenement::instance())
            bus->evenementSurvenu(evenement_, Charge::objet<Cible>(*cible));
}

EtatCibleMemoryDefaut::EtatCibleMemoryDefaut()
    : EtatCibleMemoryAnnonce("defaut pour cible memory", Evenement::CIBLE_MEMORY_CACHEE, true) {}
EtatDevoilee::EtatDevoilee() : EtatCibleMemoryAnnonce("dévoilée", Evenement::CIBLE_MEMORY_DEVOILEE, false) {}

EtatTransitionPourEtreDevoilee::EtatTransitionPourEtreDevoilee()
    : EtatCibleMemoryTemporaire("transition pour être dévoilée", transition, [] { return etats.devoilee(); }) {}
EtatTransitionPourEtreCachee::EtatTransitionPourEtreCachee()
    : EtatCibleMemoryTemporaire("transition pour être cachee", transition, [] { return etats.defaut(); }) {}
// The initial reveal runs through three timed states: with a transition of 0.5 and a display of 3,
// the card is face down and hittable after 0.5 + 3 + 0.5 = 4.
EtatTransitionPourEtreDevoileeEnInitialisation::EtatTransitionPourEtreDevoileeEnInitialisation()
    : EtatCibleMemoryTemporaire("transition initiale pour être dévoilée", transition,
                                [] { return etats.devoileeEnInitialisation(); }) {}
EtatDevoileeEnInitialisation::EtatDevoileeEnInitialisation()
    : EtatCibleMemoryTemporaire("dévoilée en initialisation", initialisation,
                                [] { return etats.transitionPourEtreCachee(); }) {}
