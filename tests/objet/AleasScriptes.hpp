#pragma once

#include <deque>

#include "outils/GestionnaireDAleas.hpp"

// Draws given in advance, in order; when a queue runs dry, the lowest value (0, or min).
class AleasScriptes : public GestionnaireDAleas {
public:
    int entierAleatoire(int n) override {
        if (entiers.empty()) return 0;
        const int valeur = entiers.front();
        entiers.pop_front();
        return valeur % n;
    }
    double nombreAleatoire(double min, double max) override {
        if (reels.empty()) return min;
        const double valeur = reels.front();
        reels.pop_front();
        return valeur < min ? min : (valeur >= max ? min : valeur);
    }
    std::deque<int> entiers;
    std::deque<double> reels;
};
