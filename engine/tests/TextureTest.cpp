/*
 * Checks how a texture converts between game units and source pixels, then how texture sources
 * live with their renderer: how they are counted, rebuilt, given a pixel format and cut off when
 * the renderer goes. The fixture's cases compare regions and sizes of one atlas without drawing.
 * The source cases build their own small canvas, so that counts start from nothing and the canvas
 * can be destroyed midway, and some draw and read pixels back.
 */
#include "engine/Texture.hpp"

#include <gtest/gtest.h>

#include "SoftwareCanvas.hpp"
#include "engine/Renderer.hpp"

namespace {

using engine::Matrix;
using engine::Point;
using engine::Rect;
using engine::Texture;
using engine::TextureSource;
using enginetest::SoftwareCanvas;

class TextureTest : public testing::Test {
protected:
    // Must stay ahead of the atlas: members are initialised in order, and the atlas is made with
    // this canvas's renderer.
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
    // The rectangle is in units, so scale 2 turns {5, 2, 10, 4} into pixels {10, 4, 20, 8}.
    const Texture part = atlas.sub({5, 2, 10, 4});
    EXPECT_EQ(part.pixelRegion(), (Rect{10, 4, 20, 8}));
    EXPECT_EQ(part.width(), 10);
    EXPECT_EQ(part.height(), 4);
    EXPECT_EQ(part.source(), atlas.source());
    // A nested region is measured from its parent's corner: 1 unit is 2 pixels, so the corner
    // lands at 10 + 2 and 4 + 2.
    EXPECT_EQ(part.sub({1, 1, 2, 2}).pixelRegion(), (Rect{12, 6, 4, 4}));
}

TEST_F(TextureTest, TrimmedFrameGivesTheUntrimmedSizeAndWhereTheRegionSits) {
    // The frame is given relative to the region, hence the negative corner: a frame starting at
    // (-3, -1) puts the region at (3, 1) inside the 16 x 6 picture. The size follows the frame,
    // while the pixel region still covers just the 10 x 4 units that exist.
    const Texture trimmed = atlas.sub({0, 0, 10, 4}, Rect{-3, -1, 16, 6});
    EXPECT_EQ(trimmed.width(), 16);
    EXPECT_EQ(trimmed.height(), 6);
    EXPECT_EQ(trimmed.regionOffset(), (Point{3, 1}));
    EXPECT_EQ(trimmed.pixelRegion(), (Rect{0, 0, 20, 8}));
}

TEST_F(TextureTest, RegionsReachingOutsideAreCutAndEmptyTexturesStayEmpty) {
    // Of 10 units from x = 15 only 5 lie within the width of 20, and of 10 from y = 5 only 5
    // within the height of 10, which makes 10 x 10 pixels.
    EXPECT_EQ(atlas.sub({15, 5, 10, 10}).pixelRegion(), (Rect{30, 10, 10, 10}));
    // Here x runs from -5 to 5 and is cut to 0 to 5. The part outside is dropped, not shifted
    // inwards, so the width shrinks to 10 pixels.
    EXPECT_EQ(atlas.sub({-5, 0, 10, 10}).pixelRegion(), (Rect{0, 0, 10, 20}));
    const Texture none;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.width(), 0);
    EXPECT_FALSE(none.sub({0, 0, 1, 1}));
}

TEST_F(TextureTest, BadSourcesGiveNothing) {
    EXPECT_EQ(TextureSource::solid(canvas.renderer(), 0, 10), nullptr);
    EXPECT_EQ(TextureSource::fromSurface(canvas.renderer(), nullptr), nullptr);
    // A scale that is not positive falls back to 1, so sizes can be divided by it.
    EXPECT_EQ(Texture(nullptr, -1).scale(), 1);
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
    // Rebuilding replaces the SDL texture inside the same source object, so textures holding the
    // source follow along, but a raw pointer taken earlier, like before, is stale.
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
    // Pairs a surface format with the format its texture must get. In these rows ABGR8888 stays as
    // it is, the other formats with alpha become ARGB8888, and those without alpha become RGB888.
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
        // With alpha 0x78 (120 of 255) over black, 0x12 becomes 18 * 120 / 255, about 8, and
        // likewise 0x34 gives 0x18 and 0x56 gives 0x28. A swapped channel would show, since the
        // three values differ.
        const bool transparent = SDL_ISPIXELFORMAT_ALPHA(c.surface);
        // 0x78 of alpha over black, or the colour itself when there is no alpha.
        EXPECT_EQ(canvas.pixel(1, 1), transparent ? 0x081828u : 0x123456u) << SDL_GetPixelFormatName(c.surface);
    }
    // One colour: opaque unless its alpha says otherwise.
    Uint32 format = 0;
    // The temporary source lives until the end of the full statement, so its SDL texture is still
    // there while it is queried.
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
    // Destroying the renderer empties the SDL pointer of each source that is still held, so code
    // keeping a source must expect null here.
    EXPECT_EQ(survivor->sdl(), nullptr);
    survivor.reset();  // must not touch the SDL texture that went with its renderer
}

}  // namespace
