/*
 * Builds a 1 x 1 quad of the parsed colour and keeps the colour's text.
 */
#include "affichage/gpu/apparence/ApparenceQuad.hpp"

#include "engine/display/Quad.hpp"
#include "outils/Chaine.hpp"

ApparenceQuad::ApparenceQuad(std::string_view couleur)
    : ApparenceGpu(std::make_unique<engine::Quad>(1, 1, Chaine::enCouleur(couleur))), couleur_(couleur) {}
