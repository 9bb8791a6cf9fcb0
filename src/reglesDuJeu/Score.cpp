/*
 * Computes new scores in double, so a sum too large for int stops at its maximum instead of
 * overflowing.
 */
#include "reglesDuJeu/Score.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
int borne(double valeur) {
    return static_cast<int>(std::clamp(std::trunc(valeur), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}
}  // namespace

Score Score::plus(int n) const { return Score(borne(static_cast<double>(valeur_) + n)); }

Score Score::fois(double x) const { return Score(borne(valeur_ * x)); }
