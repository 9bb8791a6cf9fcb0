/*
 * Checks Rect and Matrix as plain arithmetic, with no canvas or renderer. The two expectNear
 * overloads absorb the rounding that sines and cosines bring; cases with exact results are
 * compared with EXPECT_EQ instead. The matrix tests build on one another: direction of rotation
 * first, then inversion, then the bounds of a transformed rectangle.
 */
#include "engine/display/Geometry.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace {

using engine::Matrix;
using engine::Point;
using engine::Rect;

void expectNear(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST(RectTest, UnitedHoldsBothAndEmptyRectanglesAddNothing) {
    struct Case {
        Rect a, b, expected;
    };
    // Second case worked out: the right edges are -4 and 5, the bottoms 3 and -2, so the union
    // runs from (-5, -4) to (5, 3), 10 x 7.
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}},     {{-5, 2, 1, 1}, {3, -4, 2, 2}, {-5, -4, 10, 7}},
        {{0, 0, 10, 10}, {2, 2, 3, 3}, {0, 0, 10, 10}},        // inside
        {{0, 0, 0, 0}, {50, 60, 4, 5}, {50, 60, 4, 5}},        // empty at the origin does not stretch
        {{50, 60, 4, 5}, {-100, -100, 0, 0}, {50, 60, 4, 5}},  // nor does one far away
        {{7, 8, 0, 0}, {-1, -1, 0, 0}, {7, 8, 0, 0}},          // both empty: the first stays
        {{0, 0, 0, 5}, {10, 0, 1, 1}, {0, 0, 11, 5}},          // a line is not empty
    };
    for (const Case& c : cases) EXPECT_EQ(c.a.united(c.b), c.expected);
}

TEST(MatrixTest, RotationTurnsClockwiseOnAScreenWhoseYPointsDown) {
    const Matrix quarter = Matrix::rotation(std::numbers::pi / 2);
    expectNear(quarter.apply({1, 0}), {0, 1}, "x axis goes down");
    expectNear(quarter.apply({0, 1}), {-1, 0}, "y axis goes left");
    EXPECT_NEAR(quarter.determinant(), 1, 1e-12);
}

TEST(MatrixTest, InvertedUndoesAnyCompositeTransform) {
    // The rightmost factor acts first: shear, scale, turn, move. The negative scale makes the
    // determinant -1, so mirroring is covered too.
    const Matrix m = Matrix::translation(30, -7) * Matrix::rotation(0.7) * Matrix::scaling(2, -0.5) *
                     Matrix{1, 0, 0.3, 1, 0, 0};  // with a shear
    const Matrix inv = m.inverted();
    for (Point p : {Point{0, 0}, Point{12.5, -3}, Point{-100, 40}}) {
        expectNear(inv.apply(m.apply(p)), p, "inverse after");
        expectNear(m.apply(inv.apply(p)), p, "inverse before");
    }
}

TEST(MatrixTest, SingularMatrixInvertsToACollapseNotToInfinities) {
    const Matrix flat = Matrix::scaling(0, 3);
    const Matrix inv = flat.inverted();
    const Point p = inv.apply({5, 5});
    // Dividing by the zero determinant would give infinities or NaN, and neither equals 0.
    EXPECT_EQ(p, (Point{0, 0}));
}

TEST(MatrixTest, TransformRectGivesTheBoundsOfTheTurnedCorners) {
    expectNear(Matrix::translation(10, 20).transformRect({1, 2, 3, 4}), {11, 22, 3, 4});
    // The x range 1 to 4 becomes -2 to -8, so the left edge is the old right one and the width
    // stays positive.
    expectNear(Matrix::scaling(-2, 1).transformRect({1, 0, 3, 4}), {-8, 0, 6, 4});
    // A 10 x 10 square turned by 45 degrees about its corner: a diamond 10 * sqrt(2) wide.
    const double side = 10 * std::numbers::sqrt2;
    // The corners land at x = 0, 7.07, 0 and -7.07, hence a left edge of -side / 2.
    expectNear(Matrix::rotation(std::numbers::pi / 4).transformRect({0, 0, 10, 10}), {-side / 2, 0, side, side});
}

}  // namespace
