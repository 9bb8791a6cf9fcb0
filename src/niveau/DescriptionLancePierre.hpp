#pragma once

#include <vector>

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionElastique.hpp"
#include "niveau/DescriptionObjet.hpp"

class DescriptionLancePierre : public DescriptionObjet {
public:
    DescriptionObjet viseur;
    std::vector<DescriptionElastique> elastiques;
    // Every new projectile is centred here, from the slingshot's top-left corner.
    engine::Point positionProjectile;
};
