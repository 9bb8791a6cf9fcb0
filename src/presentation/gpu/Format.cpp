/*
 * Turns seconds into text, with ceil before the cast, which alone would cut 2.1 to 2.
 */
#include "presentation/gpu/Format.hpp"

#include <cmath>

std::string Format::temps(double secondes) { return std::to_string(static_cast<long long>(std::ceil(secondes))); }
