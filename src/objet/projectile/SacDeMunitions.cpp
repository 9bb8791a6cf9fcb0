#include "objet/projectile/SacDeMunitions.hpp"

#include "objet/projectile/Projectile.hpp"
#include "objet/projectile/etat/EtatDisparu.hpp"

SacDeMunitions::SacDeMunitions(DescriptionObjet modele) : modele_(std::move(modele)) {}

SacDeMunitions::~SacDeMunitions() = default;

std::unique_ptr<Projectile> SacDeMunitions::creeProjectile() {
    if (repris_.empty()) return std::make_unique<Projectile>(modele_);
    std::unique_ptr<Projectile> projectile = std::move(repris_.back());
    repris_.pop_back();
    projectile->remetsAZero();
    return projectile;
}

void SacDeMunitions::reprends(std::unique_ptr<Projectile> projectile) {
    if (!projectile || projectile->actif() || projectile->etat().nom() != EtatDisparu::NOM) return;
    repris_.push_back(std::move(projectile));
}
