/*
 * Checks TextureLoader by drawing its textures on a software canvas and reading the pixels back,
 * so each check rests on what reaches the screen as well as on the reported sizes. Small pictures
 * of one flat colour are written to a scratch folder, loaded as Bitmaps or straight from the file,
 * then uploaded. Uploading takes the pixels out of the Bitmap, so later copies and rebuilds depend
 * on the picture file still being there. Rewriting that file in another colour shows whether a
 * rebuild really read it again.
 */
#include "engine/display/TextureLoader.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "ImageFiles.hpp"
#include "LogCapture.hpp"
#include "SdlEvents.hpp"
#include "SoftwareCanvas.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"

namespace {

using engine::Bitmap;
using engine::Matrix;
using engine::Texture;
using engine::TextureLoader;
using enginetest::SoftwareCanvas;

// The scratch folder is removed before and after each test, so pictures left by an interrupted run
// cannot satisfy a later one.
struct TextureLoaderTest : testing::Test {
    std::filesystem::path folder = enginetest::scratchFolder();
    SoftwareCanvas canvas{16, 16};
    TextureLoaderTest() { std::filesystem::remove_all(folder); }
    ~TextureLoaderTest() override { std::filesystem::remove_all(folder); }

    // Reads a single pixel, which is enough for the flat pictures used here. The texture must
    // cover pixel (1, 1) once drawn at the origin; a black result may mean that nothing was drawn.
    unsigned drawnColour(const Texture& texture) {
        canvas.clear(0x000000);
        canvas.renderer().drawTexture(texture, Matrix{}, 1.0);
        return canvas.pixel(1, 1);
    }
};

TEST_F(TextureLoaderTest, UploadingABitmapReleasesItsPixelsAndACopyKeepsThem) {
    ASSERT_TRUE(enginetest::writeImage(folder / "green.png", 8, 4, 0x00FF00));
    auto bitmap = Bitmap::load(folder / "green.png");
    ASSERT_TRUE(bitmap);

    // The copy comes first, while the pixels are still in memory: fromBitmap below releases them,
    // and the later copyOf then has to go through the file.
    auto copy = TextureLoader::copyOf(canvas.renderer(), *bitmap);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(bitmap->hasPixels());

    auto uploaded = TextureLoader::fromBitmap(canvas.renderer(), *bitmap);
    ASSERT_TRUE(uploaded);
    EXPECT_FALSE(bitmap->hasPixels()) << "the pixels live on the GPU only";
    EXPECT_EQ(uploaded->pixelWidth(), 8);
    EXPECT_EQ(uploaded->pixelHeight(), 4);
    EXPECT_EQ(drawnColour(Texture(uploaded)), 0x00FF00u);

    // Pixels already released are read from the file again rather than lost.
    auto again = TextureLoader::copyOf(canvas.renderer(), *bitmap);
    ASSERT_TRUE(again);
    EXPECT_EQ(drawnColour(Texture(again)), 0x00FF00u);
}

TEST_F(TextureLoaderTest, APackedBitmapUploadsTheTextureItsSurfaceWould) {
    // Larger than the 37 x 9 picture, so that every one of its pixels can be read back.
    SoftwareCanvas wide(40, 12);
    // What a PNG decodes to, the other fast formats, and one the renderer takes only converted.
    for (const Uint32 format :
         {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB2101010}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        Bitmap plain(enginetest::flatSurface(format));
        // A bitmap of its own, because uploading the plain one releases its pixels.
        Bitmap packed(enginetest::flatSurface(format));
        ASSERT_TRUE(packed.pack());
        auto fromPlain = TextureLoader::fromBitmap(wide.renderer(), plain);
        auto fromPacked = TextureLoader::fromBitmap(wide.renderer(), packed);
        ASSERT_TRUE(fromPlain);
        ASSERT_TRUE(fromPacked);
        EXPECT_FALSE(packed.hasPixels()) << "the pixels live on the GPU only";
        Uint32 formats[2];
        int widths[2];
        int heights[2];
        SDL_BlendMode blends[2];
        // Index 0 is the plain upload and index 1 the packed one in all the arrays below; the
        // plain one is the reference.
        const SDL_Texture* textures[2] = {fromPlain->sdl(), fromPacked->sdl()};
        for (int i = 0; i < 2; ++i) {
            SDL_QueryTexture(const_cast<SDL_Texture*>(textures[i]), &formats[i], nullptr, &widths[i], &heights[i]);
            SDL_GetTextureBlendMode(const_cast<SDL_Texture*>(textures[i]), &blends[i]);
        }
        EXPECT_EQ(formats[1], formats[0]);
        EXPECT_EQ(widths[1], 37);
        EXPECT_EQ(heights[1], 9);
        EXPECT_EQ(blends[1], blends[0]);
        std::vector<unsigned> drawn[2];
        for (int i = 0; i < 2; ++i) {
            // The background is not black, so a difference in alpha or blend mode changes the
            // colours read back instead of vanishing into black.
            wide.clear(0x808040);
            wide.renderer().drawTexture(Texture(i == 0 ? fromPlain : fromPacked), Matrix{}, 1.0);
            for (int y = 0; y < 9; ++y)
                for (int x = 0; x < 37; ++x) drawn[i].push_back(wide.pixel(x, y));
        }
        EXPECT_EQ(drawn[1], drawn[0]);
    }
}

TEST_F(TextureLoaderTest, RebuildReadsTheFileAgain) {
    ASSERT_TRUE(enginetest::writeImage(folder / "pic.png", 4, 4, 0xFF0000));
    auto fromFile = TextureLoader::fromFile(canvas.renderer(), folder / "pic.png");
    auto bitmap = Bitmap::load(folder / "pic.png");
    auto fromBitmap = TextureLoader::fromBitmap(canvas.renderer(), *bitmap);
    ASSERT_TRUE(fromFile && fromBitmap);
    EXPECT_EQ(drawnColour(Texture(fromFile)), 0xFF0000u);

    // The file changed on disk: only a texture made again from it can show blue.
    ASSERT_TRUE(enginetest::writeImage(folder / "pic.png", 4, 4, 0x0000FF));
    // Both textures count, the one loaded straight from the file and the one that went through a
    // Bitmap.
    EXPECT_EQ(canvas.renderer().rebuildTextures(), 2);
    EXPECT_EQ(drawnColour(Texture(fromFile)), 0x0000FFu);
    EXPECT_EQ(drawnColour(Texture(fromBitmap)), 0x0000FFu);
}

// Rebuilt after a device reset, a texture made at the size drawn reads its file again and comes
// back at that size; its decoded pixels did not stay in memory meanwhile.
TEST_F(TextureLoaderTest, ATextureAtTheSizeDrawnIsRebuiltFromItsFileAtThatSize) {
    ASSERT_TRUE(enginetest::writeImage(folder / "pic.png", 8, 4, 0xFF0000));
    // The scale applies to both sides: 8 x 4 at 1.5 gives 12 x 6 pixels.
    auto bitmap = Bitmap::loadForDrawing(folder / "pic.png", 1.5);
    ASSERT_TRUE(bitmap);
    auto source = TextureLoader::fromBitmap(canvas.renderer(), *bitmap);
    ASSERT_TRUE(source);
    EXPECT_FALSE(bitmap->hasPixels());
    EXPECT_EQ(source->pixelWidth(), 12);
    EXPECT_EQ(source->resampling(), 1.5);

    ASSERT_TRUE(enginetest::writeImage(folder / "pic.png", 8, 4, 0x0000FF));
    // The same source object is kept and only its SDL texture is replaced, so the size is checked
    // again on the pointer obtained before the rebuild.
    EXPECT_EQ(canvas.renderer().rebuildTextures(), 1);
    EXPECT_EQ(source->pixelWidth(), 12);
    EXPECT_EQ(source->pixelHeight(), 6);
    EXPECT_EQ(drawnColour(Texture(source, 1.5)), 0x0000FFu);

    // A picture not decoded yet is decoded when its texture is made, at the scale it is for.
    Bitmap later = Bitmap::notYetDecoded(folder / "pic.png", 2);
    // The width shows the scale was applied: 8 pixels at 2 give 16.
    auto made = TextureLoader::fromBitmap(canvas.renderer(), later);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->pixelWidth(), 16);
    EXPECT_EQ(made->resampling(), 2);
}

TEST_F(TextureLoaderTest, WhatCannotBeUploadedGivesNullAndALine) {
    enginetest::writeText(folder / "bad.png", "not a picture");
    Bitmap empty;
    // Must exist before the failing calls, since their log lines are what is checked at the end.
    enginetest::LogCapture logCapture;
    EXPECT_EQ(TextureLoader::fromFile(canvas.renderer(), folder / "bad.png"), nullptr);
    EXPECT_EQ(TextureLoader::fromBitmap(canvas.renderer(), empty), nullptr);
    EXPECT_EQ(TextureLoader::copyOf(canvas.renderer(), empty), nullptr);
    const std::string err = logCapture.take();
    EXPECT_NE(err.find((folder / "bad.png").string()), std::string::npos) << err;
    EXPECT_NE(err.find("no pixels"), std::string::npos) << err;
}

TEST_F(TextureLoaderTest, ADeviceResetThroughTheRuntimeRemakesFileTextures) {
    ASSERT_TRUE(enginetest::writeImage(folder / "pic.jpg", 10, 6, 0xFFFFFF));
    engine::Runtime runtime(enginetest::headless());
    // Made with the runtime's own renderer, not the fixture's canvas: the reset reaches the
    // textures of that renderer.
    auto source = TextureLoader::fromFile(runtime.renderer(), folder / "pic.jpg");
    ASSERT_TRUE(source);
    engine::Image image{Texture(source)};
    runtime.nativeStage().addChild(image);
    int remade = -1;
    (void)runtime.onDeviceReset.connect([&](int n) { remade = n; });
    SDL_Texture* before = source->sdl();
    // The event only waits in SDL's queue here; the step below is what handles it and fires
    // onDeviceReset.
    enginetest::pushType(SDL_RENDER_DEVICE_RESET);
    runtime.step(1 / 60.0);
    EXPECT_EQ(remade, 1);
    EXPECT_NE(source->sdl(), nullptr);
    EXPECT_NE(source->sdl(), before);
    EXPECT_EQ(source->pixelWidth(), 10);
    // The image is a local that the stage does not own, so it is taken off the stage before it
    // goes out of scope.
    runtime.nativeStage().removeChild(image);
}

}  // namespace
