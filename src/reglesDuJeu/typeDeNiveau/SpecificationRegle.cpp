/*
 * Builds the test that matches a rule's type, then checks a hit object against the rule's name, by
 * the target's state or by the object's direction.
 */
#include "reglesDuJeu/typeDeNiveau/SpecificationRegle.hpp"

#include "affichage/Direction.hpp"
#include "objet/cible/Cible.hpp"
#include "outils/Exceptions.hpp"

std::unique_ptr<SpecificationRegle> SpecificationRegle::pour(const Regle& regle) {
    if (regle.type() == "etat") return std::make_unique<SpecificationRegleEtat>(regle);
    if (regle.type() == "direction") return std::make_unique<SpecificationRegleDirection>(regle);
    return nullptr;
}

// Reached only by a kind that does not override the test; pour never makes such an object.
bool SpecificationRegle::estSatisfaitePar(const Objet&) const { throw Exceptions::aImplementer(); }

bool SpecificationRegleEtat::estSatisfaitePar(const Objet& objet) const {
    const auto* cible = dynamic_cast<const Cible*>(&objet);
    if (!cible) return false;
    try {
        // The name is optional: a rule without one compares unequal to "bonus" and so asks for the
        // malus state.
        const auto attendu = regle().nom() == "bonus" ? cible->etatBonus() : cible->etatMalus();
        return cible->etat().egalA(*attendu);
    } catch (const ErreurAImplementer&) {
        // A kind without bonus and malus states never meets a state rule.
        return false;
    }
}

bool SpecificationRegleDirection::estSatisfaitePar(const Objet& objet) const {
    return objet.direction().egalA(Direction::pour(regle().nom().value_or("")));
}
