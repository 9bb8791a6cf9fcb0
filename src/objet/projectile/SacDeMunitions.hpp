#pragma once

#include <memory>
#include <vector>

#include "niveau/DescriptionObjet.hpp"

class Projectile;

// Makes the level's projectiles, each from the level's one template. A projectile that has left
// the scene (thrown and gone, or withdrawn with the slingshot) it takes back, and hands it out
// again as new (in "défaut", not active, at full opacity): once the level has had as many at
// once as it ever will, a shot makes no new object.
class SacDeMunitions {
public:
    explicit SacDeMunitions(DescriptionObjet modele);
    ~SacDeMunitions();

    // Makes that many ahead, kept for the first shots; stops at the first that cannot be made
    // (that one fails again when asked for, as it would have).
    void prepare(std::size_t nombre);
    // In "défaut", not active.
    std::unique_ptr<Projectile> creeProjectile();
    // Only a projectile no longer active is kept.
    void reprends(std::unique_ptr<Projectile> projectile);

private:
    DescriptionObjet modele_;
    std::vector<std::unique_ptr<Projectile>> repris_;
};
