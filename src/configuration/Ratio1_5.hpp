/*
 * Gives the 3:2 values that Ratio reads through its virtual methods, with two image sets to choose
 * from.
 */
#pragma once

#include "configuration/Ratio.hpp"

// Phones of 3:2.
class Ratio1_5 : public Ratio {
public:
    explicit Ratio1_5(double largeur) : Ratio(largeur) {}

    double valeur() const override { return 1.5; }
    double hauteurDuJeu() const override { return 960; }
    double largeurDuJeu() const override { return 640; }
    double taillePoliceNormale() const override { return 30; }
    double taillePolicePetite() const override { return 20; }
    double taillePoliceGrande() const override { return 60; }
    double caracteresTailleNormaleMax() const override { return 40; }
    double caracteresNomNiveauMax() const override { return 35; }
    // The game is as wide as the larger set, so the scale is 0.5 for 320 and 1 for 640.
    std::vector<Definition> correspondancesDefinitions() const override { return {{320, 480}, {640, 960}}; }
};
