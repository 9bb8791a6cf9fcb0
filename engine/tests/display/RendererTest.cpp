#include "engine/display/Renderer.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "SoftwareCanvas.hpp"
#include "engine/display/Texture.hpp"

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

// The software renderer draws stretched, mirrored, half-turned, translucent and tinted copies from
// frames made once: a frame must give the direct copy's pixels, byte for byte.
struct CopyCase {
    const char* name;
    Matrix matrix;
    double alpha;
    unsigned tint;
    Uint32 format;       // of the picture
    bool linear = true;  // the runtime's scaling; a nearest one blends as it stretches, in one pass
};

// The runtime's hint, for the pictures made meanwhile.
class ScaleQuality {
public:
    explicit ScaleQuality(bool linear) {
        const char* before = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
        before_ = before ? before : "";
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, linear ? "1" : "0");
    }
    ~ScaleQuality() { SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, before_.empty() ? nullptr : before_.c_str()); }

private:
    std::string before_;
};

std::vector<Uint32> pixels(SoftwareCanvas& canvas) {
    std::vector<Uint32> all;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x) all.push_back(canvas.pixel(x, y));
    return all;
}

// A picture of every colour and transparency, so that scaling and blending are real work.
SDL_Surface* noisySurface(int w, int h, Uint32 format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    auto* px = static_cast<Uint32*>(s->pixels);
    std::srand(7);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Uint32 a = (x + y) % 11 == 0 ? 255u : Uint32((x * 7 + y * 13) % 256);
            px[y * (s->pitch / 4) + x] = (a << 24) | (Uint32(std::rand()) & 0xFFFFFF);
        }
    if (format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, format, 0);
    SDL_FreeSurface(s);
    return converted;
}

class RendererFrameTest : public testing::TestWithParam<CopyCase> {};

TEST_P(RendererFrameTest, DrawnFromItsFrameACopyKeepsEveryPixel) {
    const CopyCase& c = GetParam();
    const ScaleQuality quality(c.linear);
    SoftwareCanvas canvas(120, 90);
    ASSERT_TRUE(canvas.ok());
    engine::Renderer& renderer = canvas.renderer();
    // A region of a larger picture, as in an atlas.
    const Texture picture =
        Texture(TextureSource::fromSurface(renderer, noisySurface(40, 30, c.format))).sub({3, 2, 33, 25});
    std::vector<std::vector<Uint32>> frames;
    for (int i = 0; i < 3; ++i) {
        canvas.clear(0x336699);
        renderer.drawTexture(picture, c.matrix, c.alpha, c.tint);
        frames.push_back(pixels(canvas));
    }
    const bool stretchedOnly = c.matrix.a > 0 && c.matrix.d > 0 && c.alpha == 1 && c.tint == kWhite;
    EXPECT_EQ(renderer.cachedFrameCount(), stretchedOnly && !c.linear ? 0u : 1u)
        << "the second sight of a copy makes its frame";
    EXPECT_TRUE(frames[1] == frames[0]) << "the copy drawn from its new frame";
    EXPECT_TRUE(frames[2] == frames[0]) << "the copy drawn from its kept frame";
}

INSTANTIATE_TEST_SUITE_P(
    Copies, RendererFrameTest,
    testing::Values(CopyCase{"Shrunk", Matrix::translation(10.4, 7) * Matrix::scaling(0.7, 0.6), 1, kWhite,
                             SDL_PIXELFORMAT_ARGB8888},
                    CopyCase{"Grown", Matrix::translation(5, 3.6) * Matrix::scaling(2.3, 1.9), 1, kWhite,
                             SDL_PIXELFORMAT_ABGR8888},
                    CopyCase{"ShrunkTranslucentTinted", Matrix::translation(20, 10) * Matrix::scaling(0.5, 0.5), 0.6,
                             0x80C040, SDL_PIXELFORMAT_ABGR8888},
                    CopyCase{"MirroredLeftRight", Matrix::translation(80.3, 9) * Matrix::scaling(-1.4, 1.4), 1, kWhite,
                             SDL_PIXELFORMAT_ABGR8888},
                    CopyCase{"MirroredTopBottom", Matrix::translation(9, 70.6) * Matrix::scaling(1, -1), 0.7, kWhite,
                             SDL_PIXELFORMAT_ARGB8888},
                    CopyCase{"HalfTurned", Matrix{-1, 0, 0, -1, 70, 60}, 1, 0xFF8080, SDL_PIXELFORMAT_ARGB8888},
                    CopyCase{"MirroredOpaqueMadeTranslucent", Matrix::translation(60, 5) * Matrix::scaling(-1, 1), 0.5,
                             kWhite, SDL_PIXELFORMAT_RGB888},
                    CopyCase{"UnscaledTranslucent", Matrix::translation(30, 30), 0.3, kWhite, SDL_PIXELFORMAT_ABGR8888},
                    CopyCase{"UnscaledTinted", Matrix::translation(30, 30), 1, 0x2040FF, SDL_PIXELFORMAT_ARGB8888},
                    CopyCase{"ShrunkAcrossTheEdge", Matrix::translation(-7, 70) * Matrix::scaling(0.8, 1.2), 1, kWhite,
                             SDL_PIXELFORMAT_ABGR8888},
                    CopyCase{"ShrunkNearestStaysDirect", Matrix::translation(10, 7) * Matrix::scaling(0.7, 0.6), 1,
                             kWhite, SDL_PIXELFORMAT_ARGB8888, false},
                    CopyCase{"MirroredNearest", Matrix::translation(80, 9) * Matrix::scaling(-1.4, 1.4), 1, kWhite,
                             SDL_PIXELFORMAT_ABGR8888, false}),
    [](const testing::TestParamInfo<CopyCase>& cas) { return std::string(cas.param.name); });

TEST_F(RendererTest, ACopyWhoseSizeKeepsChangingGetsNoFrame) {
    const Texture picture = quartered();
    for (int i = 0; i < 20; ++i) renderer.drawTexture(picture, Matrix::scaling(1 + i * 0.1, 1), 1);
    EXPECT_EQ(renderer.cachedFrameCount(), 0u);
}

TEST_F(RendererTest, FramesGoWithTheDeviceAndComeBackRight) {
    const Texture picture = quartered();
    const Matrix mirrored = Matrix::translation(40, 10) * Matrix::scaling(-2, 2);
    renderer.drawTexture(picture, mirrored, 1);
    renderer.drawTexture(picture, mirrored, 1);
    ASSERT_EQ(renderer.cachedFrameCount(), 1u);
    const unsigned before = renderer.generation();
    (void)renderer.rebuildTextures();
    EXPECT_EQ(renderer.cachedFrameCount(), 0u);
    EXPECT_NE(renderer.generation(), before);
    canvas.clear(0);
    renderer.drawTexture(picture, mirrored, 1);
    renderer.drawTexture(picture, mirrored, 1);
    EXPECT_EQ(canvas.pixel(35, 12), kRed) << "mirrored: the top-left quarter on the right";
    EXPECT_EQ(canvas.pixel(5, 12), kGreen);
}

// A screen left behind (its pictures gone) keeps no frames into the next one; the frames of
// pictures still drawn stay, and are not made again.
TEST_F(RendererTest, FramesOfAPictureThatWentGoAtTheNextFrame) {
    const ScaleQuality quality(true);
    const Texture kept = quartered();
    Texture gone = quartered();
    const Matrix mirrored = Matrix::translation(40, 10) * Matrix::scaling(-2, 2);
    const Matrix stretched = Matrix::translation(50, 50) * Matrix::scaling(1.5, 1.5);
    for (int i = 0; i < 2; ++i) {
        renderer.drawTexture(kept, mirrored, 1);
        renderer.drawTexture(gone, mirrored, 1);
        renderer.drawTexture(gone, stretched, 0.5);
    }
    ASSERT_EQ(renderer.cachedFrameCount(), 3u);
    renderer.beginFrame();
    EXPECT_EQ(renderer.cachedFrameCount(), 3u) << "nothing went";
    gone = Texture();
    EXPECT_EQ(renderer.cachedFrameCount(), 3u) << "freed at the start of a frame, not in the middle of one";
    renderer.beginFrame();
    EXPECT_EQ(renderer.cachedFrameCount(), 1u);
    canvas.clear(0);
    renderer.drawTexture(kept, mirrored, 1);
    EXPECT_EQ(renderer.cachedFrameCount(), 1u);
    EXPECT_EQ(canvas.pixel(35, 12), kRed) << "mirrored: the top-left quarter on the right";
}

// SDL's own allocations, counted through its memory functions.
struct SdlAllocations {
    static inline long count = 0;
    SDL_malloc_func malloc_ = nullptr;
    SDL_calloc_func calloc_ = nullptr;
    SDL_realloc_func realloc_ = nullptr;
    SDL_free_func free_ = nullptr;
    SdlAllocations() {
        SDL_GetMemoryFunctions(&malloc_, &calloc_, &realloc_, &free_);
        SDL_SetMemoryFunctions([](size_t n) { return ++count, std::malloc(n); },
                               [](size_t n, size_t s) { return ++count, std::calloc(n, s); },
                               [](void* p, size_t n) { return ++count, std::realloc(p, n); }, std::free);
    }
    ~SdlAllocations() { SDL_SetMemoryFunctions(malloc_, calloc_, realloc_, free_); }
};

TEST_F(RendererTest, SteadyFramesOfTurnedMirroredStretchedAndFadingCopiesAllocateNothingInSdl) {
    const ScaleQuality quality(true);  // as the runtime has it
    SdlAllocations sdl;
    const Texture picture = quartered();
    const Texture other = solid(16, 16, 0xFFFFFF80u);
    const auto frame = [&](int i) {
        canvas.clear(0);
        // The same picture at full alpha, fading, tinted, mirrored, stretched and turned, in one frame.
        renderer.drawTexture(picture, Matrix::translation(2, 2), 1);
        renderer.drawTexture(picture, Matrix::translation(30, 2), 0.2 + 0.01 * i);
        renderer.drawTexture(picture, Matrix::translation(60, 2), 1, kGreen);
        renderer.drawTexture(picture, Matrix::translation(40, 20) * Matrix::scaling(-1, 1), 1);
        renderer.drawTexture(picture, Matrix::translation(50, 20) * Matrix::scaling(1.5, 1.5), 1);
        renderer.drawTexture(other, Matrix::translation(60, 60) * Matrix::rotation(0.3 + 0.01 * i), 1);
        renderer.fillRect({0, 0, 6, 30}, Matrix::translation(20, 50) * Matrix::rotation(-0.4 - 0.01 * i), 0x7E5835, 1);
        canvas.pixel(0, 0);  // flushes SDL's queue
    };
    // The frames are made at the second, SDL's queue of draws takes its size at the third.
    for (int i = 0; i < 3; ++i) frame(i);
    const long before = SdlAllocations::count;
    for (int i = 3; i < 13; ++i) frame(i);
    EXPECT_EQ(SdlAllocations::count - before, 0);
}

// Made while another frame is drawn (prepared, or drawn into a still picture), a frame and its
// picture are mapped to the window at the start of the next frame, before its clear: its first
// draw, and the picture's next plain copy, allocate nothing and draw the same pixels.
TEST_F(RendererTest, AFrameMadeAheadIsFirstDrawnWithoutAllocatingInSdl) {
    SdlAllocations sdl;
    const Texture picture = quartered();
    const Matrix plain = Matrix::translation(2, 2);
    const Matrix mirrored = Matrix::translation(40, 10) * Matrix::scaling(-1, 1);
    for (int i = 0; i < 3; ++i) {
        canvas.clear(0);
        renderer.drawTexture(picture, plain, 1);
        renderer.drawTexture(picture, plain, 0.5);
        canvas.pixel(0, 0);
    }
    renderer.prepareTexture(picture, mirrored, 1);
    ASSERT_EQ(renderer.cachedFrameCount(), 2u);
    renderer.beginFrame();
    canvas.clear(0);
    const long before = SdlAllocations::count;
    renderer.drawTexture(picture, plain, 1);
    renderer.drawTexture(picture, plain, 0.5);
    renderer.drawTexture(picture, mirrored, 1);
    canvas.pixel(0, 0);
    EXPECT_EQ(SdlAllocations::count - before, 0);
    EXPECT_EQ(canvas.pixel(35, 12), kRed) << "mirrored: the top-left quarter on the right";
    EXPECT_EQ(canvas.pixel(25, 12), kGreen);
    EXPECT_EQ(canvas.pixel(3, 3), kRed) << "the mark made ahead is cleared";
}

}  // namespace
