#pragma once

#include <memory>

#include "niveau/DescriptionObjet.hpp"

class Projectile;

// Makes the level's projectiles, each from the level's one template.
class SacDeMunitions {
public:
    explicit SacDeMunitions(DescriptionObjet modele) : modele_(std::move(modele)) {}

    // In "défaut", not active.
    std::unique_ptr<Projectile> creeProjectile() const;

private:
    DescriptionObjet modele_;
};
