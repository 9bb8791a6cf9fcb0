#include "objet/HitBox.hpp"

#include "niveau/DescriptionObjet.hpp"

HitBox::HitBox(const AvecNotionDEspace& objet, const DescriptionObjet* description) : objet_(objet) {
    if (videOuNulle(description)) {
        // A copy: later changes of the object's size do not reach the hit box.
        largeur_ = objet.largeur();
        hauteur_ = objet.hauteur();
        return;
    }
    decalageX_ = description->x;
    decalageY_ = description->y;
    largeur_ = description->largeur;
    hauteur_ = description->hauteur;
}
