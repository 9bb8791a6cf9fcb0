#include "outils/BoiteEnglobante.hpp"

engine::Rect BoiteEnglobante::nouvelle(const AvecNotionDEspace& element, std::optional<double> facteur) {
    engine::Rect boite{element.x(), element.y(), element.largeur(), element.hauteur()};
    if (!facteur) return boite;
    const double margeX = boite.width * (*facteur - 1) / 2;
    const double margeY = boite.height * (*facteur - 1) / 2;
    return {boite.x - margeX, boite.y - margeY, boite.width + 2 * margeX, boite.height + 2 * margeY};
}
