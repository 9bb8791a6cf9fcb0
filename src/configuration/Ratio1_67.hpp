/*
 * Gives the 5:3 values that Ratio reads through its virtual methods, with a single image set.
 */
#pragma once

#include "configuration/Ratio.hpp"

// Phones of 5:3.
class Ratio1_67 : public Ratio {
public:
    explicit Ratio1_67(double largeur) : Ratio(largeur) {}

    double valeur() const override { return 1.67; }
    double hauteurDuJeu() const override { return 800; }
    double largeurDuJeu() const override { return 480; }
    double taillePoliceNormale() const override { return 30; }
    double taillePolicePetite() const override { return 20; }
    double taillePoliceGrande() const override { return 60; }
    double caracteresTailleNormaleMax() const override { return 30; }
    double caracteresNomNiveauMax() const override { return 25; }
    // With one set the screen width changes nothing: the scale is 480 / 480 = 1, or the choice
    // fails if the folder is absent.
    std::vector<Definition> correspondancesDefinitions() const override { return {{480, 800}}; }
};
