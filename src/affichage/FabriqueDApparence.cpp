/*
 * Gives the four operations of the base factory a body that throws, so a back-end has to override
 * each one the game calls; none of them returns an appearance.
 */
#include "affichage/FabriqueDApparence.hpp"

#include "outils/Exceptions.hpp"

std::unique_ptr<Apparence> FabriqueDApparence::decor(std::string_view) const { throw Exceptions::aImplementer(); }

std::unique_ptr<Apparence> FabriqueDApparence::nouvelle(std::string_view, std::string_view) const {
    throw Exceptions::aImplementer();
}

std::unique_ptr<Apparence> FabriqueDApparence::nouveauRectangle(std::string_view) const {
    throw Exceptions::aImplementer();
}

std::unique_ptr<Apparence> FabriqueDApparence::nouveauTexte(std::string_view) const {
    throw Exceptions::aImplementer();
}
