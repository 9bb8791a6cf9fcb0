/*
 * Defines the two registries that Etats only declares; the others are inline.
 */
#include "objet/etat/Etats.hpp"

const EtatsDeProjectile Etats::projectile{};
const EtatsDeLancePierre Etats::lancePierre{};
