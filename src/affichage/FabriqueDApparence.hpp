#pragma once

#include <memory>
#include <string_view>

#include "affichage/Apparence.hpp"
#include "outils/Service.hpp"

// Makes the appearances of the level's elements; the start-up installs the back-end that really
// draws them. Each operation of this base raises "A implémenter".
//
// A service: null until the start-up installs a back-end with definisInstance.
class FabriqueDApparence : public Service<FabriqueDApparence> {
public:
    virtual ~FabriqueDApparence() = default;

    // The decor: the plain bitmap of the name.
    virtual std::unique_ptr<Apparence> decor(std::string_view nom) const;
    // A game object: the pictures of its name, by state, from the atlases of its group.
    virtual std::unique_ptr<Apparence> nouvelle(std::string_view nom, std::string_view groupe) const;
    // A plain rectangle of the colour "RRGGBB".
    virtual std::unique_ptr<Apparence> nouveauRectangle(std::string_view couleur) const;
    // A text, already localised.
    virtual std::unique_ptr<Apparence> nouveauTexte(std::string_view texte) const;
};
