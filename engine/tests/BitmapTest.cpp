#include "engine/Bitmap.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"

namespace {

using engine::Bitmap;

struct BitmapTest : testing::Test {
    std::filesystem::path folder = enginetest::scratchFolder();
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
    EXPECT_FALSE(bitmap.hasPixels());
    ASSERT_TRUE(moved.hasPixels());
    SDL_Surface* taken = moved.takeSurface();
    ASSERT_NE(taken, nullptr);
    SDL_FreeSurface(taken);
    EXPECT_FALSE(moved.hasPixels());
    EXPECT_EQ(moved.width(), 3);
    EXPECT_EQ(moved.height(), 2);

    Bitmap other(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA8888));
    other.release();
    other.release();
    EXPECT_EQ(other.surface(), nullptr);
    EXPECT_EQ(other.width(), 5);
}

}  // namespace
