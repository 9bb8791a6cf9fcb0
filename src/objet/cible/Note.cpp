/*
 * Builds a musical target's label and turns its described position, relative to the target, into
 * an absolute one.
 */
#include "objet/cible/Note.hpp"

#include "affichage/FabriqueDApparence.hpp"
#include "internationalisation/Messages.hpp"
#include "niveau/DescriptionNote.hpp"
#include "outils/Exceptions.hpp"

namespace {
// The cast is unchecked, so this function may only receive a DescriptionNote, as the constructor
// below ensures.
std::unique_ptr<Apparence> libelle(const DescriptionObjet& description) {
    const FabriqueDApparence* fabrique = FabriqueDApparence::instance();
    if (!fabrique) throw Exceptions::aImplementer();
    // Taken once, when the level is built.
    return fabrique->nouveauTexte(Messages::pour(static_cast<const DescriptionNote&>(description).libelle));
}
}  // namespace

Note::Note(const DescriptionNote& description, const Objet& cible) : Objet(description, &libelle) {
    // With the target at x = 200 and a described x of 15, the label stands at 215.
    definisX(x() + cible.x());
    definisY(y() + cible.y());
}
