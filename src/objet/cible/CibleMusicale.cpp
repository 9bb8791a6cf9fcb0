/*
 * Keeps the note's label in step with its target: it appears after the target and goes before it.
 * A hit is reported by the resting state, not from here.
 */
#include "objet/cible/CibleMusicale.hpp"

#include "niveau/DescriptionCible.hpp"
#include "objet/etat/Etats.hpp"

// The base is built first, so the note can already read the target's position in its own
// constructor.
CibleMusicale::CibleMusicale(const DescriptionCible& description)
    : Cible(description), note_(std::make_unique<Note>(description.note, *this)) {}

CibleMusicale::~CibleMusicale() = default;

void CibleMusicale::activeToi() {
    Cible::activeToi();
    note_->activeToi();
    definisEtat(Etats::cibleMusicale.defaut());
}

void CibleMusicale::desactiveToi() {
    note_->desactiveToi();
    Cible::desactiveToi();
}

void CibleMusicale::tuEsTouchee() {
    joue(sonTouchee());
    definisEtat(Etats::cibleMusicale.touchee());
}
