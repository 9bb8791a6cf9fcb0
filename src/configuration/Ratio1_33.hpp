/*
 * Gives the 4:3 values that Ratio reads through its virtual methods to size the game and choose
 * between two image sets.
 */
#pragma once

#include "configuration/Ratio.hpp"

// Tablets of 4:3.
class Ratio1_33 : public Ratio {
public:
    explicit Ratio1_33(double largeur) : Ratio(largeur) {}

    double valeur() const override { return 1.33; }
    double hauteurDuJeu() const override { return 1024; }
    double largeurDuJeu() const override { return 768; }
    double taillePoliceNormale() const override { return 30; }
    double taillePolicePetite() const override { return 20; }
    double taillePoliceGrande() const override { return 60; }
    double caracteresTailleNormaleMax() const override { return 54; }
    double caracteresNomNiveauMax() const override { return 35; }
    // Widths 768 and 1536 give scales 1 and 2; a screen 1152 wide is equally far from both.
    std::vector<Definition> correspondancesDefinitions() const override { return {{768, 1024}, {1536, 2048}}; }
};
