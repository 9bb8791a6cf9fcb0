/*
 * Maps each factory operation to one appearance class and hands the new object to the caller.
 * Failure comes as an exception from the constructor, never as null: decor throws when its bitmap
 * is not loaded, nouvelle when no atlas holds the object.
 */
#include "affichage/gpu/apparence/FabriqueDApparenceGpu.hpp"

#include "affichage/gpu/apparence/ApparenceAtlasGpu.hpp"
#include "affichage/gpu/apparence/ApparenceBitmapGpu.hpp"
#include "affichage/gpu/apparence/ApparenceQuad.hpp"
#include "affichage/gpu/apparence/ApparenceTexte.hpp"

std::unique_ptr<Apparence> FabriqueDApparenceGpu::decor(std::string_view nom) const {
    return std::make_unique<ApparenceBitmapGpu>(nom);
}

std::unique_ptr<Apparence> FabriqueDApparenceGpu::nouvelle(std::string_view nom, std::string_view groupe) const {
    return std::make_unique<ApparenceAtlasGpu>(nom, groupe);
}

std::unique_ptr<Apparence> FabriqueDApparenceGpu::nouveauRectangle(std::string_view couleur) const {
    return std::make_unique<ApparenceQuad>(couleur);
}

std::unique_ptr<Apparence> FabriqueDApparenceGpu::nouveauTexte(std::string_view texte) const {
    return std::make_unique<ApparenceTexte>(texte);
}
