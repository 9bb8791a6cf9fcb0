#pragma once

#include "engine/display/Geometry.hpp"

class Projectile;

// A shot can be prepared at a point: a projectile is held, ready, and the point lies in its box.
class SpecificationTirPreparable {
public:
    static bool estSatisfaitePar(const Projectile* projectile, engine::Point point);
};
