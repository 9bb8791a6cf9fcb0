/*
 * Checks the life of a picture in memory: decoded from a file, made ready for drawing, packed into
 * fewer bytes, unpacked, and handed over or released. Each test starts with a scratch folder that
 * has been removed, and those that need files write them there first. Surfaces go into a Bitmap by
 * raw pointer and belong to it from then on, so a test that wants to compare pixels copies them
 * with bytesOf before that. Size, source file and scale are expected to outlast the pixels.
 */
#include "engine/display/Bitmap.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"

namespace {

using engine::Bitmap;

// Copies row by row because pitch may be larger than the visible width, and padding bytes have no
// defined content to compare. It counts four bytes a pixel, so a surface with smaller pixels must
// not be passed: 30 pixels of three bytes would be read as 120 bytes a row instead of 90.
std::vector<Uint8> bytesOf(const SDL_Surface* s) {
    std::vector<Uint8> bytes;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        bytes.insert(bytes.end(), row, row + s->w * 4);
    }
    return bytes;
}

// Every other pixel of its own: nothing for runs to take.
SDL_Surface* noisyPicture() {
    // Both factors are primes and x stays below 40, so no two pixels get the same value. The
    // largest sum, 39 * 7919 + 7 * 104729 = 1041944, fits in 24 bits, so the mask cuts nothing
    // off.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 40, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                0xFF000000u | static_cast<Uint32>((x * 7919 + y * 104729) & 0xFFFFFF);
    return s;
}

struct BitmapTest : testing::Test {
    // Removed before the test as well as after it, so files left by a run that was cut short
    // cannot make a load succeed. remove_all accepts a path that does not exist.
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
    // The text opens with the real PNG signature, so a look at the leading bytes alone would
    // accept it; only decoding shows that it is broken.
    enginetest::writeText(folder / "broken.png", "\x89PNG\r\n\x1a\n not really");
    enginetest::writeText(folder / "empty.jpg", "");
    // The third path is not written at all, so a missing file has to fail in the same way as a
    // damaged or an empty one.
    for (const auto& file : {folder / "broken.png", folder / "empty.jpg", folder / "missing.png"}) {
        std::string error;
        EXPECT_FALSE(Bitmap::load(file, &error)) << file;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    }
}

TEST_F(BitmapTest, ReleasingKeepsTheSizeAndTakingHandsThePixelsOver) {
    Bitmap bitmap(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA8888));
    Bitmap moved = std::move(bitmap);
    // Looking at the moved-from bitmap is intended: it must have given up its surface, or two
    // bitmaps would free the same one.
    EXPECT_FALSE(bitmap.hasPixels());
    ASSERT_TRUE(moved.hasPixels());
    SDL_Surface* taken = moved.takeSurface();
    ASSERT_NE(taken, nullptr);
    // After takeSurface the caller owns the surface and has to free it; the bitmap must have
    // forgotten it by then, or its destructor would free it a second time.
    SDL_FreeSurface(taken);
    EXPECT_FALSE(moved.hasPixels());
    EXPECT_EQ(moved.width(), 3);
    EXPECT_EQ(moved.height(), 2);

    Bitmap other(SDL_CreateRGBSurfaceWithFormat(0, 5, 5, 32, SDL_PIXELFORMAT_RGBA8888));
    other.release();
    // A second release finds nothing left to free and must change nothing.
    other.release();
    EXPECT_EQ(other.surface(), nullptr);
    EXPECT_EQ(other.width(), 5);
}

TEST_F(BitmapTest, PreparedForDrawingItIsInAFastFormatAtTheSizeDrawn) {
    // Expected size and format for one file at one scale. A size that is not whole is rounded to
    // the nearest pixel: 10 * 0.75 = 7.5 gives a height of 8.
    struct Cas {
        const char* file;
        double scale;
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
        // Compared exactly, because the scale asked for is kept and not worked out again from the
        // rounded size: 8 / 10 would give 0.8 instead of 0.75.
        EXPECT_EQ(bitmap->drawnScale(), c.scale);
        const Uint32 format = bitmap->surface()->format->format;
        // With transparency either order of the colour channels will do, as both have 32 bits with
        // alpha; the opaque format has to match exactly.
        EXPECT_TRUE(format == c.format || (c.format == SDL_PIXELFORMAT_ARGB8888 && format == SDL_PIXELFORMAT_ABGR8888))
            << SDL_GetPixelFormatName(format);
        // Preparing again for the same scale leaves it as it is: it is not stretched twice.
        EXPECT_TRUE(bitmap->prepareForDrawing(c.scale));
        // A second stretch at 1.5 would make the width 45 instead of 30.
        EXPECT_EQ(bitmap->width(), c.width);
    }
}

TEST_F(BitmapTest, PackedItKeepsEveryPixelInFewerBytesAndGivesThemBackAsTheyWere) {
    for (const Uint32 format : {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        SDL_Surface* original = enginetest::flatSurface(format);
        ASSERT_NE(original, nullptr);
        // Copied now because packing gives the surface up, after which original must not be
        // touched.
        const std::vector<Uint8> before = bytesOf(original);
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(original, &blend);
        Bitmap bitmap(original);
        ASSERT_TRUE(bitmap.pack());
        EXPECT_TRUE(bitmap.isPacked());
        EXPECT_TRUE(bitmap.hasPixels());
        EXPECT_EQ(bitmap.surface(), nullptr);
        // 37 * 9 pixels of four bytes are 1332 bytes, so the packed form has to stay below 999.
        EXPECT_LT(bitmap.pixelBytes(), before.size() * 3 / 4);
        EXPECT_EQ(bitmap.width(), 37);
        EXPECT_EQ(bitmap.height(), 9);
        EXPECT_EQ(bitmap.packedFormat(), format);

        // In bands of four rows, the last one shorter, and the bitmap keeps them.
        std::vector<Uint8> banded;
        std::vector<int> firstRows;
        // Nine rows in bands of four arrive as rows 0-3, 4-7 and 8. The rows lie without gaps, so
        // a full band is 4 * 37 * 4 = 592 bytes and the last one 148.
        bitmap.unpackInBands(4, [&](int firstRow, int rows, const void* pixels) {
            firstRows.push_back(firstRow);
            banded.insert(banded.end(), static_cast<const Uint8*>(pixels),
                          static_cast<const Uint8*>(pixels) + rows * 37 * 4);
        });
        EXPECT_EQ(firstRows, (std::vector<int>{0, 4, 8}));
        EXPECT_EQ(banded, before);

        Bitmap moved = std::move(bitmap);
        EXPECT_FALSE(bitmap.hasPixels());
        // Taking the surface of a packed bitmap unpacks it into a new one that the caller frees.
        // Format and blend mode have to survive the round trip, not just the pixels.
        SDL_Surface* unpacked = moved.takeSurface();
        ASSERT_NE(unpacked, nullptr);
        EXPECT_EQ(unpacked->format->format, format);
        SDL_BlendMode unpackedBlend = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(unpacked, &unpackedBlend);
        EXPECT_EQ(unpackedBlend, blend);
        EXPECT_EQ(bytesOf(unpacked), before);
        SDL_FreeSurface(unpacked);
        EXPECT_FALSE(moved.hasPixels());
    }
}

TEST_F(BitmapTest, APictureThatWouldNotShrinkMuchOrIsNotFourBytesAPixelWithoutAKeyStaysAsItIs) {
    struct Cas {
        const char* what;
        SDL_Surface* surface;
    };
    SDL_Surface* keyed = enginetest::flatSurface(SDL_PIXELFORMAT_RGB888);
    // The key marks one colour as transparent, which is a property of the surface beside its
    // pixels. The null check leaves a failed creation to the assertion in the loop.
    if (keyed) SDL_SetColorKey(keyed, SDL_TRUE, 0);
    SDL_Surface* threeBytes = SDL_CreateRGBSurfaceWithFormat(0, 30, 4, 24, SDL_PIXELFORMAT_RGB24);
    if (threeBytes) SDL_FillRect(threeBytes, nullptr, 0);
    const Cas cases[] = {{"pixels of their own", noisyPicture()}, {"a colour key", keyed}, {"three bytes", threeBytes}};
    for (const Cas& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.surface, nullptr);
        // The three-byte surface is left out because bytesOf would read past the end of its rows;
        // for that one only the pointer is compared.
        const std::vector<Uint8> before =
            c.surface->format->BytesPerPixel == 4 ? bytesOf(c.surface) : std::vector<Uint8>{};
        // The bitmap owns the surface from here and frees it at the end of this round, so the
        // pointer in cases is good for this round only.
        Bitmap bitmap(c.surface);
        EXPECT_FALSE(bitmap.pack());
        EXPECT_FALSE(bitmap.isPacked());
        EXPECT_EQ(bitmap.surface(), c.surface) << "the very surface, untouched";
        if (!before.empty()) {
            EXPECT_EQ(bytesOf(bitmap.surface()), before);
        }
    }
    // With the pixels released there is nothing to pack: pack reports false and must not bring any
    // pixels back.
    Bitmap released(enginetest::flatSurface(SDL_PIXELFORMAT_ARGB8888));
    released.release();
    EXPECT_FALSE(released.pack());
    EXPECT_FALSE(released.hasPixels());
}

TEST_F(BitmapTest, APictureNotYetDecodedKnowsItsFileAndTheScaleItIsForButHasNoPixels) {
    // No such file is written, so the path and scale must be kept without any need to open it.
    const Bitmap later = Bitmap::notYetDecoded(folder / "later.png", 1.5);
    EXPECT_FALSE(later.hasPixels());
    EXPECT_EQ(later.sourceFile(), folder / "later.png");
    EXPECT_EQ(later.drawnScale(), 1.5);
    Bitmap none;
    EXPECT_FALSE(none.prepareForDrawing(2)) << "no pixels to prepare";
}

}  // namespace
