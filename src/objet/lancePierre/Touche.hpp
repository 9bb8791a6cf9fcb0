#pragma once

#include "engine/display/Geometry.hpp"

// One aiming gesture, from the point where the touch began to its last point, in game units.
class Touche {
public:
    explicit Touche(engine::Point positionInitiale)
        : positionInitiale_(positionInitiale), positionCourante_(positionInitiale) {}

    engine::Point positionInitiale() const { return positionInitiale_; }
    engine::Point positionCourante() const { return positionCourante_; }
    void seDeplace(engine::Point point) { positionCourante_ = point; }
    void aTermine(engine::Point point) { positionCourante_ = point; }
    // Straight-line distance from the initial to the last point.
    double distance() const;

private:
    engine::Point positionInitiale_;
    engine::Point positionCourante_;
};
