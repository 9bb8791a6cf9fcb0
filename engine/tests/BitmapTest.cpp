/*
 * Checks how a Bitmap is loaded, moved, emptied and prepared for drawing. The fixture names a
 * scratch folder, writeImage and writeText put files in it, and the load functions read them back.
 * Other tests hand over a surface made in memory, so no window is opened. Size, source file and
 * scale are checked apart from the pixels, because a Bitmap reports them even when it has none.
 */
#include "engine/Bitmap.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"

namespace {

using engine::Bitmap;

struct BitmapTest : testing::Test {
    std::filesystem::path folder = enginetest::scratchFolder();
    // Clears what an interrupted run may have left. The folder is not made here: writeImage and
    // writeText create it when they first need it.
    BitmapTest() { std::filesystem::remove_all(folder); }
    ~BitmapTest() override { std::filesystem::remove_all(folder); }
};

TEST_F(BitmapTest, DecodesPngAndJpgAndRemembersItsFile) {
    for (const char* name : {"red.png", "red.jpg"}) {
        ASSERT_TRUE(enginetest::writeImage(folder / name, 6, 4, 0xFF0000));
        std::string error;
        auto bitmap = Bitmap::load(folder / name, &error);
        ASSERT_TRUE(bitmap) << error;
        EXPECT_EQ(bitmap->width(), 6) << name;
        EXPECT_EQ(bitmap->height(), 4) << name;
        EXPECT_TRUE(bitmap->hasPixels());
        EXPECT_EQ(bitmap->sourceFile(), folder / name);
    }
}

TEST_F(BitmapTest, FilesThatAreNotPicturesGiveNothingAndTheReasonNamesThem) {
    // The bytes open with the PNG signature and no valid chunk follows, so recognising the type by
    // its first bytes is not enough to accept the file.
    enginetest::writeText(folder / "broken.png", "\x89PNG\r\n\x1a\n not really");
    enginetest::writeText(folder / "empty.jpg", "");
    for (const auto& file : {folder / "broken.png", folder / "empty.jpg", folder / "missing.png"}) {
        std::string error;
        EXPECT_FALSE(Bitmap::load(file, &error)) << file;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

TEST_F(BitmapTest, ReleasingKeepsTheSizeAndTakingHandsThePixelsOver) {
    Bitmap bitmap(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA8888));
    Bitmap moved = std::move(bitmap);
    // Reading the moved-from object is deliberate: a move must leave it without pixels, not merely
    // in some valid state.
    EXPECT_FALSE(bitmap.hasPixels());
    ASSERT_TRUE(moved.hasPixels());
    SDL_Surface* taken = moved.takeSurface();
    ASSERT_NE(taken, nullptr);
    // takeSurface passes ownership to the caller, so the surface is freed here; moved keeps only
    // the 3 x 2 it remembers.
    SDL_FreeSurface(taken);
    EXPECT_FALSE(moved.hasPixels());
    EXPECT_EQ(moved.width(), 3);
    EXPECT_EQ(moved.height(), 2);

    Bitmap other(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA8888));
    other.release();
    // The second call finds no surface and must change nothing.
    other.release();
    EXPECT_EQ(other.surface(), nullptr);
    EXPECT_EQ(other.width(), 5);
}

TEST_F(BitmapTest, PreparedForDrawingItIsInAFastFormatAtTheSizeDrawn) {
    struct Cas {
        const char* file;
        double scale;
        // The 20 x 10 picture times the scale, rounded to whole pixels: at 0.75 that is 15 x 7.5,
        // and the half goes up to 8.
        int width, height;
        Uint32 format;
    };
    // 20 x 10 pixels: a JPEG has no transparency, a PNG from the helper has.
    const Cas cases[] = {
        {"pic.jpg", 1, 20, 10, SDL_PIXELFORMAT_RGB888},
        {"pic.jpg", 1.5, 30, 15, SDL_PIXELFORMAT_RGB888},
        {"pic.png", 1.6, 32, 16, SDL_PIXELFORMAT_ARGB8888},
        {"pic.png", 0.75, 15, 8, SDL_PIXELFORMAT_ARGB8888},
    };
    for (const Cas& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " at " + std::to_string(c.scale));
        ASSERT_TRUE(enginetest::writeImage(folder / c.file, 20, 10, 0x00FF00));
        std::string error;
        auto bitmap = Bitmap::loadForDrawing(folder / c.file, c.scale, &error);
        ASSERT_TRUE(bitmap) << error;
        EXPECT_EQ(bitmap->width(), c.width);
        EXPECT_EQ(bitmap->height(), c.height);
        EXPECT_EQ(bitmap->drawnScale(), c.scale);
        const Uint32 format = bitmap->surface()->format->format;
        // With transparency, either order of the colour channels is accepted.
        EXPECT_TRUE(format == c.format || (c.format == SDL_PIXELFORMAT_ARGB8888 && format == SDL_PIXELFORMAT_ABGR8888))
            << SDL_GetPixelFormatName(format);
        // Preparing again for the same scale leaves it as it is: it is not stretched twice.
        EXPECT_TRUE(bitmap->prepareForDrawing(c.scale));
        // A second stretch at 1.5 would turn 30 into 45.
        EXPECT_EQ(bitmap->width(), c.width);
    }
}

TEST_F(BitmapTest, APictureNotYetDecodedKnowsItsFileAndTheScaleItIsForButHasNoPixels) {
    // later.png is never written, so this call must work without the file.
    const Bitmap later = Bitmap::notYetDecoded(folder / "later.png", 1.5);
    EXPECT_FALSE(later.hasPixels());
    EXPECT_EQ(later.sourceFile(), folder / "later.png");
    EXPECT_EQ(later.drawnScale(), 1.5);
    Bitmap none;
    EXPECT_FALSE(none.prepareForDrawing(2)) << "no pixels to prepare";
}

}  // namespace
