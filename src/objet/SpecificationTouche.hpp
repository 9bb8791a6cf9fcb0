#pragma once

class Objet;
class Touchable;

// Whether a landing projectile hits a target: the target's state can be hit, and the two hit
// boxes share an area of positive size (touching along an edge, or a box of zero width or
// height, is no hit).
class SpecificationTouche {
public:
    static bool estSatisfaitePar(const Touchable& touchable, const Objet& projectile);
};
