/*
 * Tests reading a bitmap font from an XML description and a page texture, along with two helpers
 * that prepare page pictures. The font is checked for metrics, glyph regions and kerning, at
 * normal scale and at double resolution. Bad descriptions must be refused with a reason instead of
 * giving a broken font. The page helpers are checked on a PNG made in memory and on single pixels
 * with known fill and outline.
 */
#include "engine/display/BitmapFont.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

#include "SoftwareCanvas.hpp"
#include "TinyFont.hpp"
#include "engine/display/Bitmap.hpp"

namespace {

using engine::BitmapFont;
using engine::Rect;
using engine::Texture;
using engine::TextureSource;
using enginetest::SoftwareCanvas;

class BitmapFontTest : public testing::Test {
protected:
    // Scale is the number of page pixels to one unit: the default of 1 keeps pixels and units
    // equal.
    Texture page(double scale = 1.0) {
        return Texture(TextureSource::fromSurface(canvas.renderer(), enginetest::tinyFontPage()), scale);
    }
    SoftwareCanvas canvas{32, 32};
};

TEST_F(BitmapFontTest, ReadsMetricsGlyphsAndKernings) {
    const BitmapFont font = enginetest::tinyFont(canvas.renderer());
    EXPECT_EQ(font.face(), "Tiny");
    EXPECT_EQ(font.size(), 10);
    EXPECT_EQ(font.lineHeight(), 10);
    EXPECT_EQ(font.baseline(), 8);
    EXPECT_EQ(font.glyphCount(), 6u);

    const engine::Glyph* a = font.glyph(U'A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->xOffset, 1);
    EXPECT_EQ(a->yOffset, 2);
    EXPECT_EQ(a->xAdvance, 6);
    // The region is in page pixels, while offsets and advances are in units. At scale 1 the two
    // agree.
    EXPECT_EQ(a->texture.pixelRegion(), (Rect{0, 0, 4, 6}));
    EXPECT_EQ(font.glyph(U'é')->texture.pixelRegion(), (Rect{14, 0, 4, 8}));
    EXPECT_EQ(a->texture.source(), font.pages().front().source()) << "glyphs are regions of their page";

    // A space has an entry, because its advance moves the pen, but an empty texture. A character
    // the font lacks gives a null pointer instead, so callers have to tell the two apart.
    const engine::Glyph* space = font.glyph(U' ');
    ASSERT_NE(space, nullptr);
    EXPECT_FALSE(space->texture) << "a space draws nothing";
    EXPECT_EQ(space->xAdvance, 3);
    EXPECT_EQ(font.glyph(U'Z'), nullptr);

    EXPECT_EQ(font.kerning(U'A', U'B'), -1);
    EXPECT_EQ(font.kerning(U'B', U'A'), 0) << "kerning is for the ordered pair";
}

TEST_F(BitmapFontTest, MeasuresInUnitsOfThePageScale) {
    // A page made for an asset set twice the game's size: every measure halves.
    std::string error;
    // The same description with a page of scale 2: size 10 becomes 5 and the kerning of -1 becomes
    // -0.5.
    const auto font = BitmapFont::fromXml(enginetest::kTinyFontXml, page(2.0), &error);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(font->size(), 5);
    EXPECT_EQ(font->lineHeight(), 5);
    const engine::Glyph* w = font->glyph(U'W');
    EXPECT_EQ(w->xAdvance, 5);
    EXPECT_EQ(w->xOffset, 0.5);
    EXPECT_EQ(w->texture.width(), 4);
    // The region stays in pixels: W is 8 pixels wide on the page and 4 units wide when drawn.
    EXPECT_EQ(w->texture.pixelRegion(), (Rect{19, 0, 8, 6}));
    EXPECT_EQ(font->kerning(U'A', U'B'), -0.5);
}

TEST_F(BitmapFontTest, RefusesDescriptionsItCannotUse) {
    // The header leaves <font> and <chars> open, so the cases built on it add their glyph and
    // close both tags.
    const std::string header = R"(<font><common lineHeight="10"/><chars>)";
    const struct {
        std::string xml;
        // Only a part of the message, so its wording may change around it. The case with x = 30
        // and width 4 ends at 34, beyond the page's 32 pixels.
        std::string reason;
    } cases[] = {
        {"<font><common lineHeight=", "not XML"},
        {R"(<bitmap><common lineHeight="10"/></bitmap>)", "no <font> root"},
        {R"(<font><common base="8"/></font>)", "lineHeight"},
        {header + R"(<char x="0" y="0" width="2" height="2" xadvance="3"/></chars></font>)", "no id"},
        {header + R"(<char id="65" x="0" y="0" width="2" height="2" page="1"/></chars></font>)", "page 1"},
        {header + R"(<char id="65" x="30" y="0" width="4" height="2"/></chars></font>)", "outside its page"},
        // Every comparison with NaN is false, so each of these would pass a plain range check.
        {header + R"(<char id="65" x="nan" y="0" width="4" height="2"/></chars></font>)", "outside its page"},
        {header + R"(<char id="65" x="0" y="NaN" width="4" height="2"/></chars></font>)", "outside its page"},
        {header + R"(<char id="65" x="0" y="0" width="inf" height="2"/></chars></font>)", "not finite"},
        {header + R"(<char id="65" x="0" y="0" width="2" height="2" xadvance="nan"/></chars></font>)", "not finite"},
        {R"(<font><common lineHeight="nan"/></font>)", "lineHeight"},
        {R"(<font><common lineHeight="inf"/></font>)", "lineHeight"},
        // A size the parser reads from the start of a word.
        {R"(<font><info size="info10"/><common lineHeight="10"/></font>)",
         "<info size> is a number that is not finite"},
        {R"(<font><info size="-nan"/><common lineHeight="10"/></font>)", "<info size> is a number that is not finite"},
    };
    for (const auto& c : cases) {
        // A fresh string for each case, so a message left from an earlier one cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(BitmapFont::fromXml(c.xml, page(), &error)) << c.xml;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "for " << c.xml << " got: " << error;
    }
    std::string error;
    // Here the description is the valid one and only the texture is empty, so the refusal has to
    // come from the page check.
    EXPECT_FALSE(BitmapFont::fromXml(enginetest::kTinyFontXml, Texture(), &error)) << "glyphs with no page texture";
    EXPECT_NE(error.find("no texture"), std::string::npos) << error;
}

TEST_F(BitmapFontTest, DecodesAPagePictureHeldInMemory) {
    SDL_Surface* surface = enginetest::tinyFontPage();
    // Room for the whole encoded file: a memory stream in SDL has a fixed size and does not grow.
    std::vector<unsigned char> png(4096);
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    // The final 0 leaves the stream open, since its position is read next.
    ASSERT_EQ(IMG_SavePNG_RW(surface, out, 0), 0) << IMG_GetError();
    // The write position is the length of the PNG. Cutting the buffer there keeps unused zero
    // bytes out of the decoder's input.
    png.resize(static_cast<std::size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);

    std::string error;
    auto bitmap = BitmapFont::decodePage(png, &error);
    ASSERT_TRUE(bitmap) << error;
    EXPECT_EQ(bitmap->width(), 32);
    EXPECT_EQ(bitmap->height(), 8);
    EXPECT_TRUE(bitmap->hasPixels());

    const std::vector<unsigned char> garbage{1, 2, 3, 4, 5};
    EXPECT_FALSE(BitmapFont::decodePage(garbage, &error));
    EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
    // Empty input must be refused as well, not only bytes that make no picture.
    EXPECT_FALSE(BitmapFont::decodePage({}, &error));
}

// Pixels as the baker writes them (grey = fill / alpha): the fill alone is left, white, with
// its own coverage; the outline goes.
TEST_F(BitmapFontTest, APageWithoutItsOutlineKeepsTheFillAlone) {
    struct Cas {
        unsigned char grey, alpha, coverage;
    };
    // Coverage is grey * alpha / 255. Pure outline (0, 153) gives 0, a half and half edge (128,
    // 255) gives 128, and the soft outer edge of a fill (255, 102) keeps 102.
    const Cas cas[] = {{255, 255, 255}, {0, 153, 0}, {128, 255, 128}, {255, 102, 102}, {0, 0, 0}};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 1, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int i = 0; i < 5; ++i)
        static_cast<Uint32*>(s->pixels)[i] =
            SDL_MapRGBA(s->format, cas[i].grey, cas[i].grey, cas[i].grey, cas[i].alpha);
    const engine::Bitmap page(s);
    const engine::Bitmap plain = BitmapFont::withoutOutline(page);
    ASSERT_TRUE(plain.hasPixels());
    for (int i = 0; i < 5; ++i) {
        Uint8 r, g, b, a;
        // Unpacked with the result's own format, so the test does not depend on its channel order.
        SDL_GetRGBA(static_cast<const Uint32*>(plain.surface()->pixels)[i], plain.surface()->format, &r, &g, &b, &a);
        EXPECT_EQ(a, cas[i].coverage) << i;
        // Colour is checked only where something shows; a pixel with no coverage may hold any
        // colour.
        if (a > 0) {
            // The bitwise and is 255 only if all three channels are, so one comparison proves the
            // pixel white.
            EXPECT_EQ(r & g & b, 255) << i;
        }
    }
    // A bitmap with no pixels gives back another one with none.
    EXPECT_FALSE(BitmapFont::withoutOutline(engine::Bitmap()).hasPixels());
}

}  // namespace
