/*
 * Keeps a stock of projectiles, filled ahead by prepare() and by those given back, and makes a new
 * one only when it is empty.
 */
#include "objet/projectile/SacDeMunitions.hpp"

#include <exception>

#include "objet/etat/EtatDefaut.hpp"
#include "objet/projectile/Projectile.hpp"

SacDeMunitions::SacDeMunitions(DescriptionObjet modele) : modele_(std::move(modele)) {}

SacDeMunitions::~SacDeMunitions() = default;

void SacDeMunitions::prepare(std::size_t nombre) {
    repris_.reserve(nombre);
    // The number is a total, not an addition: with 3 in stock, prepare(5) makes 2.
    while (repris_.size() < nombre) {
        try {
            repris_.push_back(std::make_unique<Projectile>(modele_));
        } catch (const std::exception&) {
            return;
        }
    }
}

std::unique_ptr<Projectile> SacDeMunitions::creeProjectile() {
    if (repris_.empty()) return std::make_unique<Projectile>(modele_);
    std::unique_ptr<Projectile> projectile = std::move(repris_.back());
    repris_.pop_back();
    // One made ahead is as new already.
    if (projectile->etat().nom() != EtatDefaut::NOM) projectile->remetsAZero();
    return projectile;
}

void SacDeMunitions::reprends(std::unique_ptr<Projectile> projectile) {
    // The parameter owns the projectile, so one refused here is destroyed on return.
    if (!projectile || projectile->actif()) return;
    repris_.push_back(std::move(projectile));
}
