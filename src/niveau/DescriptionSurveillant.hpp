#pragma once

#include <vector>

#include "engine/display/Geometry.hpp"
#include "niveau/DescriptionObjet.hpp"

class DescriptionSurveillant : public DescriptionObjet {
public:
    // Top-left corners in game coordinates the watcher may move to; none: it stays at x, y.
    std::vector<engine::Point> positions;
};
