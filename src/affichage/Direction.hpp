#pragma once

#include <string_view>

#include "outils/Enumeration.hpp"

// Which way an object faces: right (sens +1) or left (sens -1).
class Direction : public Enumeration {
public:
    static const Direction& droite();
    static const Direction& gauche();

    // "droite" gives droite; any other text, the empty one and "Droite" included, gives gauche.
    static const Direction& pour(std::string_view texte);
    // droite for 0 and above, gauche below.
    static const Direction& depuisNombre(double nombre);

    int sens() const { return sens_; }

    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;

private:
    Direction(const char* nom, int sens) : Enumeration(nom), sens_(sens) {}
    int sens_;
};
