/*
 * Checks that a Backdrop keeps a picture of what is drawn before it and reuses it until something
 * beneath changes. The fixture renders real frames in software and reads their pixels back. Tests
 * compare them with the same scene drawn while the backdrop is hidden, and count both pictures
 * taken and draws of single quads. The order of children matters: whatever comes before the
 * backdrop belongs in the picture, whatever follows is drawn live.
 */
#include "engine/display/Backdrop.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SdlEvents.hpp"
#include "SoftwareCanvas.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Texture.hpp"
#include "engine/platform/Runtime.hpp"

using namespace engine;
using namespace enginetest;

namespace {

// A quad that counts how often it is drawn.
class CountedQuad : public Quad {
public:
    using Quad::Quad;
    // Rendering is const, which is why the counter is mutable.
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override {
        ++renders;
        Quad::render(renderer, parentToWindow, parentAlpha);
    }
    mutable int renders = 0;
};

// A level under an overlay screen: a picture and targets beneath, then the screen's veil, its
// control, the backdrop, and a moving thing above it.
struct BackdropTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the display needs the runtime, and
    // the references below point into the display's stage.
    Runtime runtime{headless(200, 300)};
    Display display{runtime, nullptr, {0, 0, 200, 300}};
    Container& level = display.stage().emplaceChild<Container>();
    Image& decor = level.emplaceChild<Image>(Texture(TextureSource::fromSurface(
        runtime.renderer(), quarteredSurface(200, 300), [] { return quarteredSurface(200, 300); })));
    CountedQuad& target = level.emplaceChild<CountedQuad>(30, 40, 0x00FFFF);
    Container& screen = display.stage().emplaceChild<Container>();
    Quad& veil = screen.emplaceChild<Quad>(200, 300, 0x000000);
    Quad& button = screen.emplaceChild<Quad>(80, 20, 0xFFFF00);
    // Its place among the children sets the border: the level, the veil and the button lie
    // beneath, and only the quad added next lies above.
    Backdrop& backdrop = screen.emplaceChild<Backdrop>();
    CountedQuad& above = screen.emplaceChild<CountedQuad>(10, 10, 0xFF00FF);

    BackdropTest() {
        display.stage().setColor(0x202020);
        target.setPosition(20, 30);
        veil.setAlpha(0.7);
        button.setPosition(60, 140);
        above.setPosition(5, 250);
        display.start();
    }

    std::vector<Uint32> frame() {
        // The pixels are read after a full step. They come as rows of 200 values, so the pixel at
        // (x, y) is at index y * 200 + x.
        runtime.step(1.0 / 60);
        std::vector<Uint32> pixels(200 * 300);
        SDL_RenderReadPixels(runtime.sdlRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 200 * 4);
        return pixels;
    }
    // The frame as it is drawn with no backdrop at all.
    std::vector<Uint32> frameWithoutBackdrop() {
        // Hiding keeps the backdrop in the tree, so the rest of the scene is the same. This runs a
        // whole frame, which also adds to the draw counts.
        backdrop.setVisible(false);
        std::vector<Uint32> pixels = frame();
        backdrop.setVisible(true);
        return pixels;
    }
};

TEST_F(BackdropTest, WhatLiesBeneathIsDrawnOnceAndShowsAsItWouldBeDrawn) {
    const std::vector<Uint32> direct = frameWithoutBackdrop();
    // Taken after the direct frame, so that frame's own draw of the target is left out of the
    // difference.
    const int before = target.renders;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(frame() == direct) << "frame " << i;
    EXPECT_EQ(target.renders - before, 1) << "drawn into the picture, then left out";
    EXPECT_EQ(backdrop.picturesTaken(), 1);
    // One direct frame and five with the backdrop make at least six.
    EXPECT_GE(above.renders, 6) << "what lies above is drawn at every frame";
}

struct Change {
    const char* name;
    // Gets the whole fixture, so a change can reach any object in the scene, including the stage
    // itself.
    std::function<void(BackdropTest&)> make;
};

class BackdropChangeTest : public BackdropTest, public ::testing::WithParamInterface<Change> {};

TEST_P(BackdropChangeTest, AnythingBeneathThatChangesIsDrawnAgain) {
    (void)frame();
    (void)frame();
    // Two frames with one picture show that the scene is at rest, so a second picture later can
    // only come from the change.
    ASSERT_EQ(backdrop.picturesTaken(), 1);
    GetParam().make(*this);
    const std::vector<Uint32> changed = frame();
    // Checked before the comparison frame, which hides and shows the backdrop.
    EXPECT_EQ(backdrop.picturesTaken(), 2);
    EXPECT_TRUE(changed == frameWithoutBackdrop());
    (void)frame();
    // Neither an unchanged frame nor the hiding and showing just done may cost another picture.
    EXPECT_EQ(backdrop.picturesTaken(), 2) << "still again";
}

// The cases alter position, colour, visibility, tree structure, rotation, scale and alpha. Two act
// from outside the objects beneath: the alpha of the screen holding the backdrop, and the stage
// colour. The last argument names each case, and googletest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(
    Changes, BackdropChangeTest,
    ::testing::Values(Change{"TargetMoved", [](BackdropTest& f) { f.target.setX(21.5); }},
                      Change{"TargetRecoloured", [](BackdropTest& f) { f.target.setColor(0xFF0000); }},
                      Change{"TargetHidden", [](BackdropTest& f) { f.target.setVisible(false); }},
                      Change{"TargetGone", [](BackdropTest& f) { f.level.removeChild(f.target); }},
                      Change{"NewTarget",
                             [](BackdropTest& f) { f.level.emplaceChild<Quad>(5, 5, 0x00FF00).setPosition(100, 9); }},
                      Change{"DecorTurned", [](BackdropTest& f) { f.decor.setRotation(0.1); }},
                      Change{"VeilFaded", [](BackdropTest& f) { f.veil.setAlpha(0.5); }},
                      Change{"ButtonPressed", [](BackdropTest& f) { f.button.setScale(0.95); }},
                      Change{"ScreenFadingIn", [](BackdropTest& f) { f.screen.setAlpha(0.8); }},
                      Change{"StageColour", [](BackdropTest& f) { f.display.stage().setColor(0x400000); }}),
    [](const ::testing::TestParamInfo<Change>& cas) { return std::string(cas.param.name); });

TEST_F(BackdropTest, WhatLiesAboveMovesWithoutANewPicture) {
    (void)frame();
    above.setX(150);
    const std::vector<Uint32> moved = frame();
    EXPECT_EQ(backdrop.picturesTaken(), 1);
    // The quad is 10 by 10 at y = 250, so (155, 255) lies inside it after the move and (8, 255)
    // lay inside it before.
    EXPECT_EQ(moved[255 * 200 + 155], 0xFFFF00FFu) << "the moving quad where it went";
    EXPECT_NE(moved[255 * 200 + 8], 0xFFFF00FFu) << "and no longer where it was";
}

TEST_F(BackdropTest, AfterTheDeviceLostItsTexturesOrTheViewportChangedThePictureIsTakenAgain) {
    (void)frame();
    pushDeviceReset();
    EXPECT_TRUE(frame() == frameWithoutBackdrop());
    EXPECT_EQ(backdrop.picturesTaken(), 2);
    // Halving the viewport changes the size at which everything is drawn, so the old picture no
    // longer fits.
    display.setViewport({0, 0, 100, 150});
    EXPECT_TRUE(frame() == frameWithoutBackdrop());
    EXPECT_EQ(backdrop.picturesTaken(), 3);
}

TEST_F(BackdropTest, WithoutItsBackdropOnTheStageEverythingIsDrawnEveryFrame) {
    (void)frame();
    // With the backdrop out of the tree the stage must forget it, or the level would go on being
    // left out of the frame.
    screen.removeChild(backdrop);
    EXPECT_EQ(display.stage().backdrop(), nullptr);
    const int before = target.renders;
    (void)frame();
    (void)frame();
    EXPECT_EQ(target.renders - before, 2);
}

TEST_F(BackdropTest, AHiddenScreenDrawsTheLevelAsUsual) {
    (void)frame();
    // The backdrop is still on the stage but inside a hidden parent, so its picture must not stand
    // in for the level.
    screen.setVisible(false);
    const int before = target.renders;
    const std::vector<Uint32> pixels = frame();
    EXPECT_EQ(target.renders - before, 1);
    // Index 40 * 200 + 30 is the point (30, 40), inside the target, which covers x 20 to 50 and y
    // 30 to 70. Under the veil the cyan would be much darker.
    EXPECT_EQ(pixels[40 * 200 + 30], 0xFF00FFFFu) << "the target, with no veil over it";
}

}  // namespace
