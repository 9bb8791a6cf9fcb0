/*
 * Checks the geometry and the basic state of a single display object: conversion between
 * coordinate spaces, bounds, size, alpha, hit testing and weak references. A Quad serves as the
 * leaf and Containers supply the spaces around it. Points go from local to parent space by pivot,
 * scale, rotation and position, in that order, and the expected numbers follow from it. Results
 * that pass through a rotation are compared with a small tolerance.
 */
#include "engine/display/DisplayObject.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/display/Container.hpp"
#include "engine/display/Quad.hpp"

namespace {

using engine::Container;
using engine::Point;
using engine::Quad;
using engine::Rect;

// Angles are in radians, and as y points down a positive one turns clockwise on the screen.
constexpr double kQuarter = std::numbers::pi / 2;

// The cosine of a quarter turn does not come out as exactly zero in floating point, so an exact
// comparison would fail.
void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
}

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

// A 10 x 20 quad turned a quarter clockwise about its centre, doubled, its centre at (100, 50).
class TurnedQuadTest : public testing::Test {
protected:
    void SetUp() override {
        root.addChild(quad);
        quad.setPosition(100, 50);
        quad.setPivotX(5);
        quad.setPivotY(10);
        quad.setScale(2);
        quad.setRotation(kQuarter);
    }
    Container root;
    Quad quad{10, 20};
};

TEST_F(TurnedQuadTest, PivotLandsOnThePositionAndLocalAxesFollowScaleAndRotation) {
    expectNear(quad.localToGlobal({5, 10}), {100, 50});
    // One unit right of the pivot is (1, 0), doubled (2, 0), turned (0, 2), and added to the
    // position (100, 52).
    expectNear(quad.localToGlobal({6, 10}), {100, 52});  // local x now points down, doubled
    expectNear(quad.localToGlobal({5, 11}), {98, 50});   // local y now points left
    expectNear(quad.globalToLocal({100, 52}), {6, 10});
}

TEST_F(TurnedQuadTest, BoundsAndSizeAreThoseOfTheTurnedRectangle) {
    // Doubled, the quad is 20 x 40; the turn makes that 40 x 20, centred on (100, 50).
    expectNear(quad.boundsIn(&root), {80, 40, 40, 20});
    // A null target means the topmost space, which here is root's own.
    expectNear(quad.boundsIn(nullptr), {80, 40, 40, 20});
    expectNear(quad.boundsIn(&quad), {0, 0, 10, 20});
    EXPECT_NEAR(quad.width(), 40, 1e-9);
    EXPECT_NEAR(quad.height(), 20, 1e-9);
}

TEST_F(TurnedQuadTest, MatrixToASiblingGoesThroughTheCommonParent) {
    Container sibling;
    root.addChild(sibling);
    sibling.setPosition(80, 40);
    sibling.setScale(0.5);
    // The sibling's origin is the corner of the bounds, and its half-size units double the 40 x 20
    // measured in root.
    expectNear(quad.boundsIn(&sibling), {0, 0, 80, 40});
    const Point p{3, 4};
    expectNear(sibling.transformationMatrixTo(&quad).apply(quad.transformationMatrixTo(&sibling).apply(p)), p);
}

TEST(DisplayObjectTest, NestedSpacesRoundTripAndTheRootsOwnTransformIsNotPartOfGlobal) {
    Container root, middle;
    Quad leaf(4, 4);
    root.setPosition(1000, 1000);  // the topmost space is the root's own
    root.addChild(middle);
    middle.addChild(leaf);
    middle.setPosition(10, 20);
    middle.setScale(0.5);
    middle.setRotation(0.3);
    leaf.setPosition(-7, 3);
    leaf.setScaleY(3);
    for (Point p : {Point{0, 0}, Point{2, -9}, Point{55, 13}}) expectNear(leaf.globalToLocal(leaf.localToGlobal(p)), p);
    // Would be (1010, 1020) if the root's own position counted.
    expectNear(middle.localToGlobal({0, 0}), {10, 20});
    expectNear(root.localToGlobal({3, 3}), {3, 3});
}

TEST(DisplayObjectTest, SeparateTreesRelateThroughTheirRoots) {
    Container a, b;
    Quad qa(1, 1), qb(1, 1);
    a.addChild(qa);
    b.addChild(qb);
    qa.setPosition(10, 0);
    qb.setPosition(0, 10);
    // Two trees share no parent, so their root spaces are laid on top of each other: (0, 0) is
    // (10, 0) in a, and taking off qb's position gives (10, -10).
    expectNear(qa.transformationMatrixTo(&qb).apply({0, 0}), {10, -10});
}

TEST(DisplayObjectTest, SettingTheSizeChangesTheScaleEvenFromZero) {
    Container root;
    Quad quad(10, 20);
    root.addChild(quad);
    quad.setWidth(30);
    EXPECT_DOUBLE_EQ(quad.scaleX(), 3);
    // With a scale of zero the current height is zero too, so the new scale cannot come from a
    // ratio of heights. It has to come from the unscaled size: 10 / 20 = 0.5.
    quad.setScaleY(0);
    quad.setHeight(10);
    EXPECT_DOUBLE_EQ(quad.scaleY(), 0.5);
    EXPECT_DOUBLE_EQ(quad.height(), 10);
    Quad alone(10, 10);
    alone.setScale(2);  // without a parent the size still counts the scale
    EXPECT_DOUBLE_EQ(alone.width(), 20);
}

TEST(DisplayObjectTest, AlphaStaysBetweenZeroAndOne) {
    struct Case {
        double given, kept;
    };
    // NaN fails every comparison and would slip through a plain clamp, so it needs handling of its
    // own to end up at 0.
    const Case cases[] = {{0.25, 0.25}, {-1, 0}, {3, 1}, {std::nan(""), 0}};
    Quad quad;
    for (const Case& c : cases) {
        quad.setAlpha(c.given);
        EXPECT_EQ(quad.alpha(), c.kept) << c.given;
    }
}

TEST(DisplayObjectTest, LeafHitTestHonoursVisibilityTouchabilityAndAlpha) {
    struct Case {
        bool visible, touchable;
        double alpha;
        Point p;
        bool hit;
    };
    // The left and top edges belong to the quad, the right and bottom ones do not, so neighbours
    // that touch do not both claim a point. Any alpha above zero can still be hit.
    const Case cases[] = {
        {true, true, 1, {5, 5}, true},     {true, true, 1, {10, 5}, false},  // right edge is outside
        {true, true, 1, {-0.1, 5}, false}, {false, true, 1, {5, 5}, false},  {true, false, 1, {5, 5}, false},
        {true, true, 0, {5, 5}, false},    {true, true, 0.01, {0, 0}, true},
    };
    for (const Case& c : cases) {
        Quad quad(10, 10);
        quad.setVisible(c.visible);
        quad.setTouchable(c.touchable);
        quad.setAlpha(c.alpha);
        EXPECT_EQ(quad.hitTest(c.p) == &quad, c.hit) << c.p.x << "," << c.p.y;
    }
}

TEST(DisplayObjectTest, WeakReferenceForgetsADestroyedObject) {
    auto quad = std::make_unique<Quad>(1, 1);
    // The reference does not keep the object alive; it turns to null once the object is destroyed.
    auto ref = quad->weak();
    EXPECT_EQ(ref.get(), quad.get());
    quad.reset();
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
