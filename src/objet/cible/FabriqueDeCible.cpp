#include "objet/cible/FabriqueDeCible.hpp"

#include "niveau/DescriptionCible.hpp"
#include "objet/cible/CibleStandard.hpp"

std::unique_ptr<Cible> FabriqueDeCible::nouvelleCible(const DescriptionCible& description) {
    // "memory", "mouvante" and "musicale" branch off here as their kinds come.
    return std::make_unique<CibleStandard>(description);
}
