/*
 * The base factory builds no move: calling creeDeplacement on it throws.
 */
#include "deplacement/FabriqueDeDeplacement.hpp"

#include "outils/Exceptions.hpp"

std::unique_ptr<Deplacement> FabriqueDeDeplacement::creeDeplacement(Deplacable&, std::function<void()>) const {
    throw Exceptions::aImplementer();
}
