#pragma once

#include "niveau/DescriptionObjet.hpp"
#include "outils/AvecNotionDEspace.hpp"

// The part of an object that a projectile can hit. It follows its object's moves (its place is an
// offset from the object's top-left corner) but keeps the size it was built with, whatever picture
// the object shows.
class HitBox : public AvecNotionDEspace {
public:
    // Over the whole object, at its size of this moment, when the description is empty or null
    // (videOuNulle); otherwise the description's x, y as offsets and its width
    // and height.
    HitBox(const AvecNotionDEspace& objet, const DescriptionObjet* description);

    double x() const override { return objet_.x() + decalageX_; }
    double y() const override { return objet_.y() + decalageY_; }
    double largeur() const override { return largeur_; }
    double hauteur() const override { return hauteur_; }
    // Writing a coordinate sets the offset.
    void definisX(double x) override { decalageX_ = x; }
    void definisY(double y) override { decalageY_ = y; }
    void definisLargeur(double largeur) override { largeur_ = largeur; }
    void definisHauteur(double hauteur) override { hauteur_ = hauteur; }

    // No description, or a width or height of 0. The rule is the description's, which the level
    // checks below the objects read too.
    static bool videOuNulle(const DescriptionObjet* description) { return DescriptionObjet::videOuNulle(description); }

    double decalageX() const { return decalageX_; }
    double decalageY() const { return decalageY_; }

private:
    const AvecNotionDEspace& objet_;
    double decalageX_ = 0;
    double decalageY_ = 0;
    double largeur_ = 0;
    double hauteur_ = 0;
};
