/*
 * Checks that a bounding box is computed from an element's current position and size, with an
 * optional scale that keeps the centre in place.
 */
#include "outils/BoiteEnglobante.hpp"

#include <gtest/gtest.h>

namespace {

// Bare storage behind the interface, so a box can depend on nothing but these four values.
class Element : public AvecNotionDEspace {
public:
    Element(double x, double y, double l, double h) : x_(x), y_(y), l_(l), h_(h) {}
    double x() const override { return x_; }
    double y() const override { return y_; }
    double largeur() const override { return l_; }
    double hauteur() const override { return h_; }
    void definisX(double v) override { x_ = v; }
    void definisY(double v) override { y_ = v; }
    void definisLargeur(double v) override { l_ = v; }
    void definisHauteur(double v) override { h_ = v; }

private:
    double x_, y_, l_, h_;
};

TEST(BoiteEnglobante, ScalesAboutTheCentre) {
    const Element element(10, 20, 100, 50);
    EXPECT_EQ(BoiteEnglobante::nouvelle(element), (engine::Rect{10, 20, 100, 50}));
    // The centre is (60, 45); doubled to 200 by 100, the box starts at 60 - 100 = -40 and 45 - 50
    // = -5.
    EXPECT_EQ(BoiteEnglobante::nouvelle(element, 2), (engine::Rect{-40, -5, 200, 100}));
    EXPECT_EQ(BoiteEnglobante::nouvelle(element, 0.5), (engine::Rect{35, 32.5, 50, 25}));
    EXPECT_EQ(BoiteEnglobante::nouvelle(element, 1), (engine::Rect{10, 20, 100, 50}));
}

TEST(BoiteEnglobante, FollowsTheElement) {
    Element element(0, 0, 10, 10);
    element.definisX(5);
    element.definisLargeur(20);
    EXPECT_EQ(BoiteEnglobante::nouvelle(element), (engine::Rect{5, 0, 20, 10}));
}

}  // namespace
