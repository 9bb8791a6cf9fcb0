#pragma once

#include "affichage/FabriqueDApparence.hpp"

// The appearances of the GPU scene: bitmap decor, atlas pictures by state, coloured quads, texts.
class FabriqueDApparenceGpu : public FabriqueDApparence {
public:
    std::unique_ptr<Apparence> decor(std::string_view nom) const override;
    std::unique_ptr<Apparence> nouvelle(std::string_view nom, std::string_view groupe) const override;
    std::unique_ptr<Apparence> nouveauRectangle(std::string_view couleur) const override;
    std::unique_ptr<Apparence> nouveauTexte(std::string_view texte) const override;
};
