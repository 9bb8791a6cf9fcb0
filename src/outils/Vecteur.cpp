/*
 * Computes lengths, unit vectors and oriented angles.
 */
#include "outils/Vecteur.hpp"

#include <cmath>
#include <numbers>

double Vecteur::norme() const { return std::sqrt(x_ * x_ + y_ * y_); }

Vecteur Vecteur::normalise() const {
    const double longueur = norme();
    if (longueur == 0) return {std::nan(""), std::nan("")};
    return {x_ / longueur, y_ / longueur};
}

double Vecteur::angle(const Vecteur& v) const {
    if (nul() || v.nul()) return 0;
    constexpr double tour = 2 * std::numbers::pi;
    // The added turn keeps fmod's argument from going negative: from (0, 1) to (1, 0), 2π + 0 -
    // π/2 gives 3π/2.
    return std::fmod(tour + std::atan2(v.y_, v.x_) - std::atan2(y_, x_), tour);
}
