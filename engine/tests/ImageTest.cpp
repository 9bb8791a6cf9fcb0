/*
 * Checks the size an Image reports and where its pixels land once a Stage has drawn it. The
 * fixture's 100 x 100 software canvas supplies the renderer that both makes the textures and
 * receives the drawing. Tests then read the canvas back, as the extent of a colour or as single
 * pixels.
 */
#include "engine/Image.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "SoftwareCanvas.hpp"
#include "engine/Stage.hpp"

namespace {

using engine::Image;
using engine::Matrix;
using engine::Rect;
using engine::Texture;
using engine::TextureSource;
using enginetest::SoftwareCanvas;

class ImageTest : public testing::Test {
protected:
    Texture solid(int w, int h, unsigned rgba = 0xFFFFFFFFu) {
        return Texture(TextureSource::solid(canvas.renderer(), w, h, rgba));
    }
    // Textures are locals of the tests, so they are gone before this canvas and its renderer are
    // destroyed.
    SoftwareCanvas canvas{100, 100};
};

TEST_F(ImageTest, SizeComesFromTheTextureUntilItIsReadjusted) {
    Image image(solid(10, 20));
    EXPECT_EQ(image.localWidth(), 10);
    EXPECT_EQ(image.localHeight(), 20);
    image.setTexture(solid(30, 30));
    EXPECT_EQ(image.localWidth(), 10) << "a new texture is stretched to the image";
    image.readjustSize();
    EXPECT_EQ(image.localWidth(), 30);

    Image empty;
    EXPECT_EQ(empty.boundsIn(nullptr), (Rect{0, 0, 0, 0}));
    empty.setTexture(solid(8, 4));
    EXPECT_EQ(empty.localWidth(), 8) << "an image without a size takes its first texture's";

    // The frame starts at -2, -2, so the 10 x 10 region sits 2 pixels inside a 14 x 16 picture.
    // The bounds cover the whole frame and still start at 0, 0.
    Image trimmed(solid(10, 10).sub({0, 0, 10, 10}, Rect{-2, -2, 14, 16}));
    EXPECT_EQ(trimmed.boundsIn(nullptr), (Rect{0, 0, 14, 16}));
}

TEST_F(ImageTest, DrawsThroughTheTreeStretchedTintedAndFaded) {
    engine::Stage stage(100, 100);
    engine::Container layer;
    stage.addChild(layer);
    layer.setPosition(10, 10);
    Image image(solid(10, 10));
    layer.addChild(image);
    image.setTexture(solid(40, 40));  // still 10 x 10
    image.setPosition(20, 30);
    image.setScaleX(2);
    image.setColor(0xFF0000);
    stage.render(canvas.renderer(), Matrix{}, 1);
    // Layer (10, 10) plus image (20, 30) gives (30, 40); the width of 10 is doubled by the x
    // scale.
    EXPECT_EQ(canvas.extent(0xFF0000), (Rect{30, 40, 20, 10}));

    canvas.clear(0);
    layer.setAlpha(0.5);
    image.setColor(0xFFFFFF);
    stage.render(canvas.renderer(), Matrix{}, 1);
    // Half of 255 is 127.5, and the tolerance leaves room for rounding in the blend.
    EXPECT_NEAR(canvas.red(35, 45), 128, 2);

    canvas.clear(0);
    layer.setAlpha(1);
    image.setRotation(std::numbers::pi / 2);  // quarter turn about the image's corner
    stage.render(canvas.renderer(), Matrix::scaling(0.5, 0.5), 1);  // a half-size window
    // Turned clockwise about (30, 40), the 20 x 10 image covers x 20 to 30 and y 40 to 60; the
    // half-size window halves these numbers.
    EXPECT_EQ(canvas.extent(0xFFFFFF), (Rect{10, 20, 5, 10}));
}

}  // namespace
