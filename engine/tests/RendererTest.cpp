#include "engine/Renderer.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "SoftwareCanvas.hpp"
#include "engine/Texture.hpp"

namespace {

using engine::Matrix;
using engine::Rect;
using engine::Texture;
using engine::TextureSource;
using enginetest::quarteredSurface;
using enginetest::SoftwareCanvas;

constexpr unsigned kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

class RendererTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(canvas.ok()); }
    Texture solid(int w, int h, unsigned rgba = 0xFFFFFFFFu, double scale = 1) {
        return Texture(TextureSource::solid(canvas.renderer(), w, h, rgba), scale);
    }
    // 20 x 10: red and green on top, blue and white below.
    Texture quartered() { return Texture(TextureSource::fromSurface(canvas.renderer(), quarteredSurface(20, 10))); }

    SoftwareCanvas canvas{100, 100};
    engine::Renderer& renderer = canvas.renderer();
};

TEST_F(RendererTest, PictureLandsWhereItsMatrixSays) {
    renderer.drawTexture(solid(10, 10, 0xFF0000FFu), Matrix::translation(20, 30) * Matrix::scaling(2, 3), 1);
    EXPECT_EQ(canvas.extent(kRed), (Rect{20, 30, 20, 30}));
    canvas.clear(0);
    // 40 pixels at scale 4 are 10 units: drawn 10 pixels wide by an identity matrix.
    renderer.drawTexture(solid(40, 40, 0xFF0000FFu, 4), Matrix::translation(5, 5), 1);
    EXPECT_EQ(canvas.extent(kRed), (Rect{5, 5, 10, 10}));
}

TEST_F(RendererTest, AlphaAndTintModulateThePicture) {
    const Texture white = solid(10, 10);
    renderer.drawTexture(white, Matrix{}, 0.5);
    EXPECT_NEAR(canvas.red(5, 5), 128, 2);
    renderer.drawTexture(white, Matrix::translation(20, 0), 1, kGreen);
    EXPECT_EQ(canvas.pixel(25, 5), kGreen);
    renderer.drawTexture(white, Matrix::translation(40, 0), 1);  // back to unmodulated
    EXPECT_EQ(canvas.pixel(45, 5), kWhite);
    renderer.drawTexture(white, Matrix::translation(60, 0), 0);
    EXPECT_EQ(canvas.pixel(65, 5), 0u);
}

TEST_F(RendererTest, OpaquePicturesBlendWhenMadeTransparent) {
    SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 24, SDL_PIXELFORMAT_RGB24);
    SDL_FillRect(rgb, nullptr, SDL_MapRGB(rgb->format, 255, 255, 255));
    const Texture opaque(TextureSource::fromSurface(renderer, rgb));
    canvas.clear(0x0000FF);
    renderer.drawTexture(opaque, Matrix{}, 1);
    EXPECT_EQ(canvas.pixel(5, 5), kWhite);
    renderer.drawTexture(opaque, Matrix::translation(20, 0), 0.5);
    EXPECT_NEAR(canvas.red(25, 5), 128, 2);
    EXPECT_EQ(canvas.blue(25, 5), 255);
}

TEST_F(RendererTest, RotatedPictureKeepsItsOrientation) {
    // A quarter turn clockwise about the top-left corner, put at (50, 50).
    renderer.drawTexture(quartered(), Matrix::translation(50, 50) * Matrix::rotation(std::numbers::pi / 2), 1);
    EXPECT_EQ(canvas.pixel(47, 52), kRed);    // top-left quarter went to the top right
    EXPECT_EQ(canvas.pixel(47, 65), kGreen);  // top-right quarter went to the bottom right
    EXPECT_EQ(canvas.pixel(42, 52), kBlue);
    EXPECT_EQ(canvas.pixel(42, 65), kWhite);
    EXPECT_EQ(canvas.pixel(52, 52), 0u);
}

TEST_F(RendererTest, MirroredPictureIsFlipped) {
    renderer.drawTexture(quartered(), Matrix::translation(30, 0) * Matrix::scaling(-1, 1), 1);
    EXPECT_EQ(canvas.pixel(25, 2), kRed);
    EXPECT_EQ(canvas.pixel(15, 2), kGreen);
    canvas.clear(0);
    renderer.drawTexture(quartered(), Matrix::translation(0, 30) * Matrix::scaling(1, -1), 1);
    EXPECT_EQ(canvas.pixel(2, 27), kRed);
    EXPECT_EQ(canvas.pixel(2, 22), kBlue);
    canvas.clear(0);
    // A turn and a mirror together: the quarter turn of the x mirror.
    renderer.drawTexture(
        quartered(), Matrix::translation(50, 50) * Matrix::rotation(std::numbers::pi / 2) * Matrix::scaling(-1, 1), 1);
    EXPECT_EQ(canvas.pixel(47, 48), kRed);
    EXPECT_EQ(canvas.pixel(47, 35), kGreen);
    EXPECT_EQ(canvas.pixel(42, 48), kBlue);
}

TEST_F(RendererTest, SkewedPictureIsAParallelogram) {
    // x' = x + y: each row of a 20 x 20 square slides right by its height.
    renderer.drawTexture(solid(20, 20, 0x00FF00FFu), Matrix{1, 0, 1, 1, 10, 10}, 0.5);
    EXPECT_NEAR(canvas.green(12, 11), 128, 2);
    EXPECT_NEAR(canvas.green(45, 28), 128, 2);  // beyond the square's right edge, inside the slant
    EXPECT_EQ(canvas.pixel(12, 28), 0u);        // the square's bottom-left corner is left empty
    EXPECT_EQ(canvas.red(45, 28), 0) << "no tint leaks in";
}

TEST_F(RendererTest, TrimmedFrameDrawsTheRegionOffsetInsideIt) {
    const Texture trimmed = solid(10, 10, 0xFF0000FFu).sub({0, 0, 10, 10}, Rect{-5, -3, 20, 16});
    renderer.drawTexture(trimmed, Matrix::translation(10, 10), 1);
    EXPECT_EQ(canvas.extent(kRed), (Rect{15, 13, 10, 10}));
}

TEST_F(RendererTest, ClipRestrictsDrawingAndPicturesOutsideAreSkipped) {
    const Rect clip{10, 10, 20, 20};
    renderer.setClip(&clip);
    EXPECT_EQ(renderer.drawableArea(), clip);
    renderer.drawTexture(solid(40, 40, 0xFF0000FFu), Matrix{}, 1);
    EXPECT_EQ(canvas.extent(kRed), clip);
    renderer.setClip(nullptr);
    EXPECT_EQ(renderer.drawableArea(), (Rect{0, 0, 100, 100}));
    renderer.drawTexture(solid(10, 10, 0xFF0000FFu), Matrix::translation(100, 0), 1);
    renderer.drawTexture(solid(10, 10, 0xFF0000FFu), Matrix::translation(-10, -10), 1);
    EXPECT_EQ(canvas.extent(kRed), clip);
}

TEST_F(RendererTest, FilledRectanglesTakeColourAlphaAndRotation) {
    renderer.fillRect({0, 0, 10, 5}, Matrix::translation(10, 10) * Matrix::scaling(2, 2), kBlue, 1);
    EXPECT_EQ(canvas.extent(kBlue), (Rect{10, 10, 20, 10}));
    renderer.fillRect({0, 0, 10, 10}, Matrix::translation(60, 10), kWhite, 0.5);
    EXPECT_NEAR(canvas.red(65, 15), 128, 2);
    canvas.clear(0);
    // A 20 x 20 square turned 45 degrees about its centre at (50, 50): a diamond.
    renderer.fillRect({-10, -10, 20, 20}, Matrix::translation(50, 50) * Matrix::rotation(std::numbers::pi / 4), kGreen,
                      1);
    EXPECT_EQ(canvas.pixel(50, 50), kGreen);
    EXPECT_EQ(canvas.pixel(50, 37), kGreen);  // a corner now points up, 14 pixels away
    EXPECT_EQ(canvas.pixel(41, 41), 0u);      // where the unturned corner was
}

TEST_F(RendererTest, QuadsOfManyColoursAndSizesKeepTheirColourAndSurviveADeviceReset) {
    // More colours than the renderer keeps textures for, each drawn twice, small and large.
    for (unsigned i = 0; i < 40; ++i) {
        const unsigned rgb = 0x010203u * (i + 1);
        for (const double side : {3.0, 90.0}) {
            canvas.clear(0);
            renderer.fillRect({0, 0, side, side}, Matrix::translation(5, 5), rgb, 1);
            EXPECT_EQ(canvas.extent(rgb), (Rect{5, 5, side, side})) << std::hex << rgb << " " << side;
        }
    }
    EXPECT_LE(renderer.liveTextureCount(), 32u);
    EXPECT_EQ(renderer.rebuildTextures(), int(renderer.liveTextureCount()));
    canvas.clear(0);
    renderer.fillRect({0, 0, 6, 1}, Matrix::translation(20, 20), 0x7E5835, 1);
    EXPECT_EQ(canvas.extent(0x7E5835), (Rect{20, 20, 6, 1}));
}

}  // namespace
