/*
 * Gives the 16:9 values that Ratio reads through its virtual methods, with larger text than the
 * other proportions.
 */
#pragma once

#include "configuration/Ratio.hpp"

// Phones of 16:9, the ratio the shipped package carries.
class Ratio1_77 : public Ratio {
public:
    explicit Ratio1_77(double largeur) : Ratio(largeur) {}

    double valeur() const override { return 1.77; }
    double hauteurDuJeu() const override { return 1280; }
    double largeurDuJeu() const override { return 720; }
    double taillePoliceNormale() const override { return 40; }
    double taillePolicePetite() const override { return 30; }
    double taillePoliceGrande() const override { return 80; }
    double caracteresTailleNormaleMax() const override { return 35; }
    double caracteresNomNiveauMax() const override { return 35; }
    // One set as wide as the game, so the scale is 720 / 720 = 1 on wider and narrower screens
    // alike.
    std::vector<Definition> correspondancesDefinitions() const override { return {{720, 1280}}; }
};
