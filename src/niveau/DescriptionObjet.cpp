/*
 * Copies an object with its whole chain of hit boxes, so no two objects share one.
 */
#include "niveau/DescriptionObjet.hpp"

DescriptionObjet::DescriptionObjet(const DescriptionObjet& autre)
    : x(autre.x),
      y(autre.y),
      largeur(autre.largeur),
      hauteur(autre.hauteur),
      hitBox(autre.hitBox ? std::make_unique<DescriptionObjet>(*autre.hitBox) : nullptr),
      nom(autre.nom),
      groupe(autre.groupe) {}

DescriptionObjet& DescriptionObjet::operator=(const DescriptionObjet& autre) {
    if (this != &autre) {
        // Copying first matters when autre is this object's own hit box, which the move frees.
        DescriptionObjet copie(autre);
        *this = std::move(copie);
    }
    return *this;
}

bool DescriptionObjet::videOuNulle(const DescriptionObjet* description) {
    return !description || description->largeur == 0 || description->hauteur == 0;
}
