/*
 * Measures the drag: from (0, 0) to (30, 40) gives 50.
 */
#include "objet/lancePierre/Touche.hpp"

#include <cmath>

double Touche::distance() const {
    return std::hypot(positionCourante_.x - positionInitiale_.x, positionCourante_.y - positionInitiale_.y);
}
