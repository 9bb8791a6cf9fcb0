#include "niveau/ControleDeDescription.hpp"

#include <cmath>

#include "niveau/DescriptionNiveau.hpp"

namespace {

void controle(const engine::Point& point, const std::string& cle, std::vector<std::string>& fautes) {
    if (std::isnan(point.x)) fautes.push_back(cle + ".x");
    if (std::isnan(point.y)) fautes.push_back(cle + ".y");
}

void controle(const std::vector<engine::Point>& points, const std::string& cle, std::vector<std::string>& fautes) {
    for (std::size_t i = 0; i < points.size(); ++i) controle(points[i], cle + "[" + std::to_string(i) + "]", fautes);
}

}  // namespace

std::vector<std::string> ControleDeDescription::coordonneesNonNumeriques(const DescriptionNiveau& description) {
    std::vector<std::string> fautes;
    if (description.cibles)
        for (std::size_t i = 0; i < description.cibles->size(); ++i)
            controle((*description.cibles)[i].positions, "cibles[" + std::to_string(i) + "].positions", fautes);
    if (description.lancePierre) {
        controle(description.lancePierre->positionProjectile, "lancePierre.positionProjectile", fautes);
        const auto& elastiques = description.lancePierre->elastiques;
        for (std::size_t i = 0; i < elastiques.size(); ++i) {
            const std::string cle = "lancePierre.elastiques[" + std::to_string(i) + "]";
            controle(elastiques[i].decalageCentreProjectile, cle + ".decalageCentreProjectile", fautes);
            controle(elastiques[i].positionDetendu, cle + ".positionDetendu", fautes);
        }
    }
    if (description.surveillant) controle(description.surveillant->positions, "surveillant.positions", fautes);
    return fautes;
}

bool ControleDeDescription::lancePierreAuDessusDuBas(const DescriptionNiveau& description, double hauteurDuJeu) {
    if (!description.lancePierre) return true;
    const double y0 = description.lancePierre->y + description.lancePierre->positionProjectile.y;
    return hauteurDuJeu - y0 > 0;
}

bool ControleDeDescription::objectifTimeAttackConnu(const DescriptionNiveau& description) {
    if (!description.reglesDuJeu || !description.reglesDuJeu->objectifTimeAttack) return true;
    const std::string& objectif = *description.reglesDuJeu->objectifTimeAttack;
    return objectif.empty() || objectif == "score" || objectif == "temps";
}
