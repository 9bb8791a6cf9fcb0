/*
 * Checks a Quad's sizes, then draws it inside a container on a software canvas and measures the
 * pixels of its colour.
 */
#include "engine/display/Quad.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "SoftwareCanvas.hpp"
#include "engine/display/Container.hpp"

namespace {

using engine::Matrix;
using engine::Quad;
using engine::Rect;
using enginetest::SoftwareCanvas;

TEST(QuadTest, SizeColourAndBadSizes) {
    Quad quad(30, 20, 0x123456);
    EXPECT_EQ(quad.boundsIn(&quad), (Rect{0, 0, 30, 20}));
    EXPECT_EQ(quad.color(), 0x123456u);
    quad.setScale(2);
    // width() includes the scale, localWidth() does not.
    EXPECT_EQ(quad.width(), 60);
    EXPECT_EQ(quad.localWidth(), 30);
    // One negative side empties the whole quad: the valid height of 5 is dropped too.
    quad.setSize(-1, 5);
    EXPECT_EQ(quad.boundsIn(&quad), (Rect{0, 0, 0, 0}));
}

TEST(QuadTest, DrawsItsColourFadedByItsParentsAndTurned) {
    SoftwareCanvas canvas(100, 100);
    engine::Container root;
    Quad quad(20, 10, 0x0000FF);
    root.addChild(quad);
    quad.setPosition(5, 5);
    root.render(canvas.renderer(), Matrix{}, 1);
    EXPECT_EQ(canvas.extent(0x0000FF), (Rect{5, 5, 20, 10}));

    canvas.clear(0);
    root.setAlpha(0.5);
    root.render(canvas.renderer(), Matrix{}, 1);
    EXPECT_NEAR(canvas.blue(10, 10), 128, 2);

    canvas.clear(0);
    root.setAlpha(1);
    quad.setPosition(50, 50);
    // The pivot is the quad's centre, so the centre lands on (50, 50). The quarter turn swaps the
    // sides to 10 x 20, starting at 50 - 5 and 50 - 10.
    quad.setPivotX(10);
    quad.setPivotY(5);
    quad.setRotation(std::numbers::pi / 2);
    root.render(canvas.renderer(), Matrix{}, 1);
    const Rect drawn = canvas.extent(0x0000FF);
    // One pixel of tolerance, since a turned edge may round to either neighbouring pixel.
    EXPECT_NEAR(drawn.x, 45, 1);
    EXPECT_NEAR(drawn.y, 40, 1);
    EXPECT_NEAR(drawn.width, 10, 1);
    EXPECT_NEAR(drawn.height, 20, 1);
}

}  // namespace
