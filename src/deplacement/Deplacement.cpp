/*
 * Keeps the moved object by reference, so it must outlive the move; derived classes supply
 * starting and stopping.
 */
#include "deplacement/Deplacement.hpp"

#include "outils/Exceptions.hpp"

Deplacement::Deplacement(Deplacable& objet, std::function<void()> deplacementTermine)
    : objet_(objet), deplacementTermine_(std::move(deplacementTermine)) {}

void Deplacement::stoppe() { throw Exceptions::aImplementer(); }

void Deplacement::faisLeDeplacement() { throw Exceptions::aImplementer(); }
