/*
 * Builds a text field and takes the appearance's size from the field's own box instead of its
 * scaled bounds. Each size writer passes the other dimension back unchanged, because setSize takes
 * both.
 */
#include "affichage/gpu/apparence/ApparenceTexte.hpp"

#include "affichage/gpu/assets/Polices.hpp"
#include "engine/display/TextField.hpp"

namespace {
std::unique_ptr<engine::TextField> champPour(std::string_view texte) {
    engine::TextFormat format{Polices::pourTaille(ApparenceTexte::TAILLE), ApparenceTexte::TAILLE, 0xFFFFFF};
    auto champ = std::make_unique<engine::TextField>(0, 0, std::string(texte), std::move(format));
    // A box of 0 x 0 must not break the text into one word a line.
    champ->setWordWrap(false);
    return champ;
}
}  // namespace

ApparenceTexte::ApparenceTexte(std::string_view texte) : ApparenceGpu(champPour(texte)), texte_(texte) {}

// The cast holds because the constructor gives the base a TextField from champPour, and the base
// never replaces its display object.
engine::TextField& ApparenceTexte::champ() const { return static_cast<engine::TextField&>(displayObject()); }

double ApparenceTexte::largeur() const { return champ().localWidth(); }

double ApparenceTexte::hauteur() const { return champ().localHeight(); }

void ApparenceTexte::definisLargeur(double largeur) { champ().setSize(largeur, champ().localHeight()); }

void ApparenceTexte::definisHauteur(double hauteur) { champ().setSize(champ().localWidth(), hauteur); }
