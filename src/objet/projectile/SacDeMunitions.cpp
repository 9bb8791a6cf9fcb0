#include "objet/projectile/SacDeMunitions.hpp"

#include "objet/projectile/Projectile.hpp"

std::unique_ptr<Projectile> SacDeMunitions::creeProjectile() const { return std::make_unique<Projectile>(modele_); }
