/*
 * Makes no timer itself: each call throws, so a back-end must override it.
 */
#include "horloge/FabriqueDeChronometre.hpp"

#include "outils/Exceptions.hpp"

std::unique_ptr<Chronometre> FabriqueDeChronometre::creeChronometre(double, std::function<void()>, bool) const {
    throw Exceptions::aImplementer();
}
