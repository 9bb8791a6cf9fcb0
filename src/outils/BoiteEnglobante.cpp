/*
 * Builds the rectangles used for touches and collisions and tests whether two of them overlap.
 */
#include "outils/BoiteEnglobante.hpp"

#include <algorithm>

engine::Rect BoiteEnglobante::nouvelle(const AvecNotionDEspace& element, std::optional<double> facteur) {
    engine::Rect boite{element.x(), element.y(), element.largeur(), element.hauteur()};
    if (!facteur) return boite;
    // Half the growth goes on each side, keeping the centre: a width of 40 with factor 0.5 gives a
    // margin of -10, so x moves right by 10 and the width becomes 20.
    const double margeX = boite.width * (*facteur - 1) / 2;
    const double margeY = boite.height * (*facteur - 1) / 2;
    return {boite.x - margeX, boite.y - margeY, boite.width + 2 * margeX, boite.height + 2 * margeY};
}

bool BoiteEnglobante::seChevauchent(const engine::Rect& a, const engine::Rect& b) {
    // Written as a negation so that a NaN size is refused too.
    if (!(a.width > 0 && a.height > 0 && b.width > 0 && b.height > 0)) return false;
    return std::max(a.left(), b.left()) < std::min(a.right(), b.right()) &&
           std::max(a.top(), b.top()) < std::min(a.bottom(), b.bottom());
}
