/*
 * Reads the default frame rate from the configuration at each call, keeping no copy.
 */
#include "objet/etat/EtatDefaut.hpp"

#include "configuration/Configuration.hpp"

double EtatDefaut::fps() const { return Configuration::instance().fpsParDefaut; }
