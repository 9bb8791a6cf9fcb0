#pragma once

#include <memory>
#include <vector>

#include "niveau/DescriptionObjet.hpp"

class Projectile;

// Makes the level's projectiles, each from the level's one template. A projectile that was
// thrown and has left the scene it takes back, and hands it out again as new (in "défaut", not
// active, at full opacity): once the level has had as many at once as it ever will, a shot makes
// no new object.
class SacDeMunitions {
public:
    explicit SacDeMunitions(DescriptionObjet modele);
    ~SacDeMunitions();

    // In "défaut", not active.
    std::unique_ptr<Projectile> creeProjectile();
    // Only a projectile that has gone ("disparu") is kept; any other goes.
    void reprends(std::unique_ptr<Projectile> projectile);

private:
    DescriptionObjet modele_;
    std::vector<std::unique_ptr<Projectile>> repris_;
};
