#pragma once

#include "engine/display/Geometry.hpp"

// Immutable 2D vector of the shots and the elastics. Angles go from the x axis towards the
// y axis, which points down: a positive angle turns clockwise on screen.
class Vecteur {
public:
    constexpr Vecteur(double x, double y) : x_(x), y_(y) {}
    explicit constexpr Vecteur(engine::Point point) : x_(point.x), y_(point.y) {}

    // From a to b.
    static Vecteur origine(engine::Point a, engine::Point b) { return {b.x - a.x, b.y - a.y}; }
    static constexpr Vecteur abscisses() { return {1, 0}; }
    static constexpr Vecteur ordonnees() { return {0, 1}; }

    constexpr double x() const { return x_; }
    constexpr double y() const { return y_; }

    double norme() const;
    // The zero vector gives two not-a-number components.
    Vecteur normalise() const;
    double produitScalaire(const Vecteur& v) const { return x_ * v.x_ + y_ * v.y_; }
    // From this vector to v, in [0, 2π); 0 when either has length 0.
    double angle(const Vecteur& v) const;
    bool nul() const { return norme() == 0; }
    bool memeDirection(const Vecteur& v) const { return normalise().egalA(v.normalise()); }
    bool egalA(const Vecteur& v) const { return x_ == v.x_ && y_ == v.y_; }
    Vecteur fois(double k) const { return {k * x_, k * y_}; }
    engine::Point appliqueTranslation(engine::Point p) const { return {p.x + x_, p.y + y_}; }

private:
    double x_;
    double y_;
};
