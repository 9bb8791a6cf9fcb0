#include "engine/display/Texture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "SoftwareCanvas.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/TextureAtlas.hpp"

namespace {

using engine::Matrix;
using engine::Point;
using engine::Rect;
using engine::Texture;
using engine::TextureSource;
using enginetest::SoftwareCanvas;

class TextureTest : public testing::Test {
protected:
    SoftwareCanvas canvas{64, 64};
    // 40 x 20 pixels at scale 2: 20 x 10 game units.
    Texture atlas{TextureSource::solid(canvas.renderer(), 40, 20), 2.0};
};

TEST_F(TextureTest, SizeIsInGameUnits) {
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas.width(), 20);
    EXPECT_EQ(atlas.height(), 10);
    EXPECT_EQ(atlas.pixelRegion(), (Rect{0, 0, 40, 20}));
    EXPECT_EQ(atlas.regionOffset(), (Point{0, 0}));
}

TEST_F(TextureTest, SubTexturesMeasureInUnitsAndNest) {
    const Texture part = atlas.sub({5, 2, 10, 4});
    EXPECT_EQ(part.pixelRegion(), (Rect{10, 4, 20, 8}));
    EXPECT_EQ(part.width(), 10);
    EXPECT_EQ(part.height(), 4);
    EXPECT_EQ(part.source(), atlas.source());
    EXPECT_EQ(part.sub({1, 1, 2, 2}).pixelRegion(), (Rect{12, 6, 4, 4}));
}

TEST_F(TextureTest, TrimmedFrameGivesTheUntrimmedSizeAndWhereTheRegionSits) {
    const Texture trimmed = atlas.sub({0, 0, 10, 4}, Rect{-3, -1, 16, 6});
    EXPECT_EQ(trimmed.width(), 16);
    EXPECT_EQ(trimmed.height(), 6);
    EXPECT_EQ(trimmed.regionOffset(), (Point{3, 1}));
    EXPECT_EQ(trimmed.pixelRegion(), (Rect{0, 0, 20, 8}));
}

TEST_F(TextureTest, RegionsReachingOutsideAreCutAndEmptyTexturesStayEmpty) {
    EXPECT_EQ(atlas.sub({15, 5, 10, 10}).pixelRegion(), (Rect{30, 10, 10, 10}));
    EXPECT_EQ(atlas.sub({-5, 0, 10, 10}).pixelRegion(), (Rect{0, 0, 10, 20}));
    const Texture none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.width(), 0);
    EXPECT_FALSE(none.sub({0, 0, 1, 1}));
}

TEST_F(TextureTest, BadSourcesGiveNothing) {
    EXPECT_EQ(TextureSource::solid(canvas.renderer(), 0, 10), nullptr);
    EXPECT_EQ(TextureSource::fromSurface(canvas.renderer(), nullptr), nullptr);
    EXPECT_EQ(Texture(nullptr, -1).scale(), 1);
}

// A texture made at 1.5 times its picture's size (the screen draws the game at 1.5): its regions
// are whole pixels, so that each copy is a plain one, and keep the size in units their picture gave.
TEST(ResampledTextureTest, RegionsAreWholePixelsAndKeepTheirExactSize) {
    SoftwareCanvas canvas{64, 64};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 60, 30, 32, SDL_PIXELFORMAT_ARGB8888);
    auto source = TextureSource::fromSurface(canvas.renderer(), surface, {}, 1.5);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->resampling(), 1.5);
    const Texture page(source, 1.5);  // a picture of 40 x 20 pixels at echelle 1
    EXPECT_EQ(page.pictureScale(), 1);
    EXPECT_EQ(page.width(), 40);
    struct Cas {
        Rect region;  // in units
        Rect pixels;  // on the resampled source
    };
    const Cas cases[] = {
        {{0, 0, 10, 10}, {0, 0, 15, 15}},
        {{3, 1, 5, 7}, {5, 2, 7, 10}},  // 4.5 .. 12 and 1.5 .. 12 in pixels, cut on whole ones
        {{1, 1, 1, 1}, {2, 2, 1, 1}},
    };
    for (const Cas& c : cases) {
        const Texture part = page.sub(c.region);
        EXPECT_EQ(part.pixelRegion(), c.pixels) << c.region.x << "," << c.region.y;
        EXPECT_EQ(part.width(), c.region.width) << "the picture's own size, whatever the rounding";
        EXPECT_EQ(part.height(), c.region.height);
        EXPECT_EQ(part.regionOffset(), (Point{0, 0}));
    }
    // The same on a texture that is not resampled: nothing is rounded.
    const Texture plain(TextureSource::solid(canvas.renderer(), 40, 20), 2.0);
    EXPECT_EQ(plain.sub({0.25, 0, 1, 1}).pixelRegion(), (Rect{0.5, 0, 2, 2}));
}

TEST(ResampledTextureTest, AtlasRegionsAreGivenInThePicturesPixels) {
    SoftwareCanvas canvas{64, 64};
    const Texture page(
        TextureSource::fromSurface(canvas.renderer(),
                                   SDL_CreateRGBSurfaceWithFormat(0, 48, 24, 32, SDL_PIXELFORMAT_ARGB8888), {}, 1.5),
        1.5);
    const auto atlas = engine::TextureAtlas::fromXmlText(page, R"(<TextureAtlas imagePath="p.png">
        <SubTexture name="a" x="2" y="0" width="10" height="6"/>
        <SubTexture name="b" x="13" y="1" width="5" height="5" frameX="-1" frameY="-2" frameWidth="8" frameHeight="9"/>
    </TextureAtlas>)");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->texture("a").pixelRegion(), (Rect{3, 0, 15, 9}));
    EXPECT_EQ(atlas->texture("a").width(), 10);
    EXPECT_EQ(atlas->texture("b").width(), 8) << "its untrimmed frame";
    EXPECT_EQ(atlas->texture("b").regionOffset(), (Point{1, 2}));
}

TEST(TextureSourceTest, RendererCountsLiveSourcesAndRebuildsThoseThatCanBeRemade) {
    SoftwareCanvas canvas(8, 8);
    engine::Renderer& renderer = canvas.renderer();
    auto remakable = TextureSource::solid(renderer, 4, 4, 0x00FF00FFu);
    auto oneShot =
        TextureSource::fromSurface(renderer, SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA8888));
    {
        auto dropped = TextureSource::solid(renderer, 4, 4);
        EXPECT_EQ(renderer.liveTextureCount(), 3u);
    }
    EXPECT_EQ(renderer.liveTextureCount(), 2u);

    const Texture green(remakable);
    renderer.drawTexture(green, Matrix{}, 0.5);  // leaves the texture's alpha modulation at half
    SDL_Texture* before = remakable->sdl();
    EXPECT_EQ(renderer.rebuildTextures(), 1) << "the source without a maker cannot be remade";
    EXPECT_NE(remakable->sdl(), before);
    EXPECT_EQ(remakable->pixelWidth(), 4);

    // The remade texture starts unmodulated: a half alpha must be set again, not assumed.
    canvas.clear(0x000000);
    renderer.drawTexture(green, Matrix{}, 0.5);
    EXPECT_NEAR(canvas.green(1, 1), 128, 2);
    canvas.clear(0x000000);
    renderer.drawTexture(green, Matrix{}, 1.0);
    EXPECT_EQ(canvas.pixel(1, 1), 0x00FF00u);
}

// The software renderer blends ARGB8888 and ABGR8888 fast and RGBA8888 several times slower.
TEST(TextureSourceTest, TexturesAreMadeInAFormatTheSoftwareRendererBlendsFast) {
    SoftwareCanvas canvas{8, 8};
    struct Case {
        Uint32 surface;
        Uint32 texture;
    };
    const Case cases[] = {
        {SDL_PIXELFORMAT_RGBA8888, SDL_PIXELFORMAT_ARGB8888}, {SDL_PIXELFORMAT_BGRA8888, SDL_PIXELFORMAT_ARGB8888},
        {SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ARGB8888}, {SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ABGR8888},
        {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_RGB888},      {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_RGB888},
    };
    for (const Case& c : cases) {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, c.surface);
        ASSERT_NE(surface, nullptr);
        // A pixel that must come through the conversion unchanged.
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 0x12, 0x34, 0x56, 0x78));
        auto source = TextureSource::fromSurface(canvas.renderer(), surface);
        ASSERT_TRUE(source);
        Uint32 format = 0;
        SDL_QueryTexture(source->sdl(), &format, nullptr, nullptr, nullptr);
        EXPECT_EQ(format, c.texture) << SDL_GetPixelFormatName(c.surface) << " gave " << SDL_GetPixelFormatName(format);
        canvas.clear(0x000000);
        canvas.renderer().drawTexture(Texture(source), Matrix{}, 1.0);
        SDL_RenderFlush(canvas.sdl());
        const bool transparent = SDL_ISPIXELFORMAT_ALPHA(c.surface);
        // 0x78 of alpha over black, or the colour itself when there is no alpha.
        EXPECT_EQ(canvas.pixel(1, 1), transparent ? 0x081828u : 0x123456u) << SDL_GetPixelFormatName(c.surface);
    }
    // One colour: opaque unless its alpha says otherwise.
    Uint32 format = 0;
    SDL_QueryTexture(TextureSource::solid(canvas.renderer(), 2, 2)->sdl(), &format, nullptr, nullptr, nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_RGB888);
    SDL_QueryTexture(TextureSource::solid(canvas.renderer(), 2, 2, 0xFFFFFF80)->sdl(), &format, nullptr, nullptr,
                     nullptr);
    EXPECT_EQ(format, SDL_PIXELFORMAT_ARGB8888);
}

TEST(TextureSourceTest, SourcesMayOutliveTheirRenderer) {
    std::shared_ptr<TextureSource> survivor;
    {
        SoftwareCanvas canvas(8, 8);
        survivor = TextureSource::solid(canvas.renderer(), 4, 4);
    }
    EXPECT_EQ(survivor->sdl(), nullptr);
    survivor.reset();  // must not touch the SDL texture that went with its renderer
}

}  // namespace
