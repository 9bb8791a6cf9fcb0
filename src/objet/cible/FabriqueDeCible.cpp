#include "objet/cible/FabriqueDeCible.hpp"

#include "niveau/DescriptionCible.hpp"
#include "objet/cible/CibleMouvante.hpp"
#include "objet/cible/CibleStandard.hpp"

std::unique_ptr<Cible> FabriqueDeCible::nouvelleCible(const DescriptionCible& description) {
    if (description.type == "mouvante") return std::make_unique<CibleMouvante>(description);
    // "memory" and "musicale" branch off here as their kinds come.
    return std::make_unique<CibleStandard>(description);
}
