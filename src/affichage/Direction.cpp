/*
 * Keeps the two facings as one shared object each, made on first use; the two lookups return
 * references to them.
 */
#include "affichage/Direction.hpp"

const Direction& Direction::droite() {
    static const Direction d{"droite", 1};
    return d;
}

const Direction& Direction::gauche() {
    static const Direction g{"gauche", -1};
    return g;
}

const Direction& Direction::pour(std::string_view texte) { return texte == droite().nom() ? droite() : gauche(); }

// Not-a-number compares false and so gives gauche; -0.0 gives droite.
const Direction& Direction::depuisNombre(double nombre) { return nombre >= 0 ? droite() : gauche(); }
