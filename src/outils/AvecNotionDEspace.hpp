#pragma once

// Something with a place and a size in game units: top-left corner, width and height.
class AvecNotionDEspace {
public:
    virtual ~AvecNotionDEspace() = default;

    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double largeur() const = 0;
    virtual double hauteur() const = 0;
    virtual void definisX(double x) = 0;
    virtual void definisY(double y) = 0;
    virtual void definisLargeur(double largeur) = 0;
    virtual void definisHauteur(double hauteur) = 0;
};
