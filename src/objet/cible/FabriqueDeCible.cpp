/*
 * Chooses a target's class by exact comparison with its described type. A misspelt type or one in
 * another case raises no error and gives a standard target; the caller owns the result.
 */
#include "objet/cible/FabriqueDeCible.hpp"

#include "niveau/DescriptionCible.hpp"
#include "objet/cible/CibleMemory.hpp"
#include "objet/cible/CibleMouvante.hpp"
#include "objet/cible/CibleMusicale.hpp"
#include "objet/cible/CibleStandard.hpp"

std::unique_ptr<Cible> FabriqueDeCible::nouvelleCible(const DescriptionCible& description) {
    if (description.type == "mouvante") return std::make_unique<CibleMouvante>(description);
    if (description.type == "memory") return std::make_unique<CibleMemory>(description);
    if (description.type == "musicale") return std::make_unique<CibleMusicale>(description);
    return std::make_unique<CibleStandard>(description);
}
