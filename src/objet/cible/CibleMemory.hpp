#pragma once

#include "objet/cible/Cible.hpp"

// A card of the memory level: face down, a hit turns it face up, and the level type, which pairs
// the cards by name, turns them down again after a mismatch. The card only runs its turns and
// tells the bus when it has come face up or face down. It starts in "défaut", which cannot be
// hit, until the level type's initial reveal; it is never hit in bonus or in malus.
class CibleMemory : public Cible {
public:
    using Cible::Cible;

    // The hit sound, then the turn face up.
    void tuEsTouchee() override;
};
