/*
 * Checks the fonts built into the game, size by size: that each can be fetched at its own size,
 * draws the characters the texts need, and comes on a page that can be tinted. One table pairs the
 * sizes with their bitmaps and drives both tests. The fixture sets the scale to 1 and starts the
 * image cache first, because the first test gets its fonts through Polices, whereas the second
 * reads the pages' pixels directly.
 */
#include "affichage/gpu/assets/PolicesDisponibles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "affichage/gpu/assets/Polices.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/BitmapFont.hpp"
#include "engine/display/Utf8.hpp"
#include "engine/platform/Runtime.hpp"
#include "harness/AvecServices.hpp"

namespace {

struct Embarquee {
    int taille;
    const std::string_view& description;
    const BitmapEmbarque& bitmap;
};

// Kept in ascending size: the first test wants each line height to exceed the one before, so a row
// out of order would fail it.
const Embarquee kPolices[] = {
    {10, PolicesDisponibles::KOMIKA_DISPLAY_10, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_10},
    {15, PolicesDisponibles::KOMIKA_DISPLAY_15, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_15},
    {20, PolicesDisponibles::KOMIKA_DISPLAY_20, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_20},
    {30, PolicesDisponibles::KOMIKA_DISPLAY_30, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_30},
    {40, PolicesDisponibles::KOMIKA_DISPLAY_40, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_40},
    {60, PolicesDisponibles::KOMIKA_DISPLAY_60, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_60},
    {80, PolicesDisponibles::KOMIKA_DISPLAY_80, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_80},
    {120, PolicesDisponibles::KOMIKA_DISPLAY_120, PolicesDisponibles::BIMAP_KOMIKA_DISPLAY_120},
};

class PolicesDisponiblesTest : public AvecServices {
protected:
    PolicesDisponiblesTest() {
        // At scale 1 a request for 40 gives the embedded 40, so the sizes can be compared exactly.
        Configuration::instance().echelle = 1;
        Images::initialise(FournisseurDUrlDImage("assetsLocaux/multiratio/taille720x1280"));
    }
    engine::Runtime runtime{enginetest::headless(72, 128)};
};

TEST_F(PolicesDisponiblesTest, EverySizeIsAFontOfThatSizeCoveringTheTextsOfTheThreeLanguages) {
    // Six of these lie beyond U+00FF and are not reached by the ranges below: œ, Œ, Ÿ, ’, … and €.
    const std::u32string lettres = engine::decodeUtf8("éèàçñáíóúü¿¡«»ÉÈÀÇÑÁÍÓÚÜâêîôûëïœŒæŸ’…€");
    double hauteurPrecedente = 0;
    for (const auto& p : kPolices) {
        SCOPED_TRACE("size " + std::to_string(p.taille));
        EXPECT_EQ(p.bitmap.cle, "BIMAP_KOMIKA_DISPLAY_" + std::to_string(p.taille));
        const auto police = Polices::pourTaille(p.taille);
        ASSERT_TRUE(police);
        EXPECT_EQ(police->size(), p.taille);
        EXPECT_GE(police->lineHeight(), p.taille);
        EXPECT_GT(police->lineHeight(), hauteurPrecedente);
        hauteurPrecedente = police->lineHeight();
        EXPECT_LT(police->baseline(), police->lineHeight());

        std::vector<char32_t> codes;
        for (char32_t c = 32; c <= 126; ++c) codes.push_back(c);
        // Starts at 161, past the control codes 127 to 159 and the no-break space 160.
        for (char32_t c = 161; c <= 255; ++c) codes.push_back(c);
        codes.insert(codes.end(), lettres.begin(), lettres.end());
        for (char32_t c : codes) {
            const engine::Glyph* g = police->glyph(c);
            ASSERT_NE(g, nullptr) << "U+" << std::hex << static_cast<unsigned>(c);
            EXPECT_GT(g->xAdvance, 0) << "U+" << std::hex << static_cast<unsigned>(c);
            if (c != U' ' && c != 0xAD) {  // a space and a soft hyphen may draw nothing
                EXPECT_TRUE(g->texture) << "U+" << std::hex << static_cast<unsigned>(c);
            }
        }
    }
}

TEST_F(PolicesDisponiblesTest, PagesHoldGreyGlyphsOnClearSoTheyTakeATint) {
    for (const auto& p : kPolices) {
        SCOPED_TRACE("size " + std::to_string(p.taille));
        engine::Bitmap page = p.bitmap.fabrique();
        ASSERT_TRUE(page.hasPixels());
        const enginetest::Picture image = enginetest::pixelsOf(page);
        ASSERT_GT(image.width, 0);
        int blancs = 0, colores = 0, transparents = 0;
        for (const std::uint32_t px : image.pixels) {
            // A pixel is packed as RGBA with red in the top byte: 0x80808040 gives r = g = b = 128
            // and a = 64, a soft grey which none of the counters takes.
            const unsigned r = px >> 24, g = (px >> 16) & 0xFF, b = (px >> 8) & 0xFF, a = px & 0xFF;
            // Alpha is tested first, so whatever colour a fully clear pixel holds is not counted
            // as coloured.
            if (a == 0)
                ++transparents;
            else if (r != g || g != b)
                ++colores;
            else if (r == 255 && a == 255)
                ++blancs;
        }
        const int pixels = image.width * image.height;
        EXPECT_GT(transparents, pixels / 3) << "the page around the glyphs is clear";
        EXPECT_EQ(colores, 0) << "a coloured pixel would not take the text's tint";
        EXPECT_GT(blancs, 0) << "glyphs are white at heart";
    }
}

}  // namespace
