/*
 * Scans the list once for the number closest to a target: with 1 and 3 for a target of 2, 1 stays.
 */
#include "outils/Collections.hpp"

#include <cmath>
#include <stdexcept>

double Collections::nombreLePlusProche(const std::vector<double>& nombres, double cible) {
    if (nombres.empty()) throw std::invalid_argument("nombreLePlusProche : la liste est vide");
    double choix = nombres.front();
    for (std::size_t i = 1; i < nombres.size(); ++i)
        if (std::abs(nombres[i] - cible) < std::abs(choix - cible)) choix = nombres[i];
    return choix;
}
