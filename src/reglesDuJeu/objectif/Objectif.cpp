/*
 * Turns an exact, case-sensitive objective name into a new object, or null when none matches; the
 * base class answers throw unless a subclass overrides them.
 */
#include "reglesDuJeu/objectif/Objectif.hpp"

#include "outils/Exceptions.hpp"

std::unique_ptr<Objectif> Objectif::pour(std::string_view nom) {
    if (nom == SCORE) return std::make_unique<ObjectifScore>();
    if (nom == TEMPS) return std::make_unique<ObjectifTemps>();
    return nullptr;
}

bool Objectif::privilegieLeTemps() const { throw Exceptions::aImplementer(); }

bool Objectif::privilegieLeScore() const { throw Exceptions::aImplementer(); }
