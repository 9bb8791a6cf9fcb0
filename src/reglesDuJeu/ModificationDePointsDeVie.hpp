#pragma once

// One change of lives, the payload of "points de vie modifiés".
class ModificationDePointsDeVie {
public:
    ModificationDePointsDeVie(double valeur, double pointsDeVie, double pointsDeVieInitiaux)
        : valeur_(valeur), pointsDeVie_(pointsDeVie), pointsDeVieInitiaux_(pointsDeVieInitiaux) {}

    double valeur() const { return valeur_; }
    double pointsDeVie() const { return pointsDeVie_; }
    double pointsDeVieInitiaux() const { return pointsDeVieInitiaux_; }

private:
    double valeur_;
    double pointsDeVie_;
    double pointsDeVieInitiaux_;
};
