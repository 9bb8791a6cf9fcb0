#pragma once

#include "objet/Objet.hpp"

class DescriptionNote;

// The note of a musical target: its name is what the musical level compares with its song, and
// it shows its localised label as a text, placed from the target's top-left corner when it is
// made. It stays in "défaut" and is not touchable: projectiles pass over it.
class Note : public Objet {
public:
    Note(const DescriptionNote& description, const Objet& cible);
};
