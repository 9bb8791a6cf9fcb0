#pragma once

#include <optional>

#include "engine/display/Geometry.hpp"
#include "outils/AvecNotionDEspace.hpp"

// The rectangle of every collision and hit test.
class BoiteEnglobante {
public:
    // The element's rectangle; with a factor, scaled by it about its centre.
    static engine::Rect nouvelle(const AvecNotionDEspace& element, std::optional<double> facteur = std::nullopt);
    // The two share an area of positive size. Unlike engine::Rect::intersects, rectangles that
    // only touch along an edge, or one of zero width or height, do not.
    static bool seChevauchent(const engine::Rect& a, const engine::Rect& b);
};
