/*
 * Answers a hit on a card directly, with no event asking for a verdict.
 */
#include "objet/cible/CibleMemory.hpp"

#include "objet/etat/Etats.hpp"

void CibleMemory::tuEsTouchee() {
    joue(sonTouchee());
    definisEtat(Etats::cibleMemory.transitionPourEtreDevoilee());
}
