#pragma once

#include <string>
#include <string_view>

#include "affichage/gpu/apparence/ApparenceGpu.hpp"

namespace engine {
class TextField;
}

// A text in the game's bitmap font at size 30, white, on one line. Its width and height are a
// box that is written and read back as such: the text is never scaled and is drawn whole, even
// in a box of 0 x 0 (the notes of the level files carry no size).
class ApparenceTexte : public ApparenceGpu {
public:
    static constexpr int TAILLE = 30;

    explicit ApparenceTexte(std::string_view texte);

    double largeur() const override;
    double hauteur() const override;
    void definisLargeur(double largeur) override;
    void definisHauteur(double hauteur) override;

    const std::string& texte() const { return texte_; }

private:
    engine::TextField& champ() const;
    std::string texte_;
};
