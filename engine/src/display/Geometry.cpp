/*
 * Rectangle unions and the matrix operations that carry points and boxes between coordinate
 * spaces. A matrix maps x to a*x + c*y + tx and y to b*x + d*y + ty.
 */
#include "engine/display/Geometry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

// A rectangle is ignored when both its sides are 0; one of width 0 and height 10 still extends the
// union.
Rect Rect::united(const Rect& o) const {
    const bool selfEmpty = width == 0 && height == 0;
    const bool otherEmpty = o.width == 0 && o.height == 0;
    if (otherEmpty) return *this;
    if (selfEmpty) return o;
    const double l = std::min(x, o.x);
    const double t = std::min(y, o.y);
    const double r = std::max(right(), o.right());
    const double b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
}

Matrix Matrix::rotation(double radians) {
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return {c, s, -s, c, 0, 0};
}

Matrix Matrix::inverted() const {
    const double det = determinant();
    // A singular matrix has no inverse: it collapses every point onto the origin, and callers
    // that care (hit testing) check the determinant first.
    if (det == 0 || !std::isfinite(det)) return {0, 0, 0, 0, 0, 0};
    const double ia = d / det;
    const double ib = -b / det;
    const double ic = -c / det;
    const double id = a / det;
    // The translation is undone after the inverse scaling: for scale 2 and tx 10, ia is 0.5 and
    // the new tx -5, so 3 goes to 16 and back to 3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

// Gives the upright box around the four moved corners, so a turned rectangle yields a larger box
// and a mirrored one keeps positive sides.
Rect Matrix::transformRect(const Rect& r) const {
    const Point p0 = apply({r.x, r.y});
    const Point p1 = apply({r.right(), r.y});
    const Point p2 = apply({r.right(), r.bottom()});
    const Point p3 = apply({r.x, r.bottom()});
    const double l = std::min({p0.x, p1.x, p2.x, p3.x});
    const double t = std::min({p0.y, p1.y, p2.y, p3.y});
    const double rr = std::max({p0.x, p1.x, p2.x, p3.x});
    const double bb = std::max({p0.y, p1.y, p2.y, p3.y});
    return {l, t, rr - l, bb - t};
}

}  // namespace engine
