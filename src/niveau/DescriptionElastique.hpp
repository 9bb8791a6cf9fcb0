#pragma once

#include <string>

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionObjet.hpp"

// A strip of the slingshot's elastic; x and y are where it is fixed, from the slingshot's
// top-left corner.
class DescriptionElastique : public DescriptionObjet {
public:
    // Six hexadecimal digits RRGGBB.
    std::string couleur;
    // From the projectile's centre to the point the strip is stretched to.
    engine::Point decalageCentreProjectile;
    // Where the relaxed strip reaches, from the slingshot's top-left corner.
    engine::Point positionDetendu;
};
