/*
 * Checks how a requested font size becomes a font: the request is multiplied by the configured
 * scale, matched to the nearest embedded size, and the result is cached per request while the
 * texture is shared per embedded size. The tests read the counts kept by Polices and Images to see
 * what was made, and the fixture starts the image cache, without which no font can be built.
 */
#include "affichage/gpu/assets/Polices.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "HeadlessRuntime.hpp"
#include "affichage/gpu/assets/Images.hpp"
#include "configuration/Configuration.hpp"
#include "engine/display/BitmapFont.hpp"
#include "engine/platform/Runtime.hpp"
#include "harness/AvecServices.hpp"

namespace {

class PolicesTest : public AvecServices {
protected:
    PolicesTest() { Images::initialise(FournisseurDUrlDImage("assetsLocaux/multiratio/taille720x1280")); }
    void echelle(double e) { Configuration::instance().echelle = e; }

    engine::Runtime runtime{enginetest::headless(72, 128)};
};

TEST_F(PolicesTest, TakesTheEmbeddedSizeNearestToTheScaledRequest) {
    const struct {
        double echelle;
        int demandee;
        int embarquee;
    } cas[] = {
        {1, 40, 40},
        {1, 45, 40},
        {1, 200, 120},
        {1, 5, 10},
        {1, 35, 30},  // a tie between 30 and 40: the first in the table wins
        {1, 25, 20},
        {1, 100, 80},
        // The sizes the game asks for fall on embedded sizes: ratio 1.77, then the others' scales.
        {1, 30, 30},
        {1, 80, 80},
        {0.5, 30, 15},
        {0.5, 20, 10},
        {0.5, 60, 30},
        {2, 30, 60},
        {2, 20, 40},
        {2, 60, 120},
    };
    for (const auto& c : cas) {
        // Worked cases: 45 at scale 1 is 5 from 40 and 15 from 60, so 40; 30 at 0.5 is 15,
        // embedded as it is; 200 and 5 lie outside the table and take its ends, 120 and 10.
        echelle(c.echelle);
        EXPECT_EQ(Polices::tailleEmbarqueePour(c.demandee), c.embarquee) << c.demandee << " at " << c.echelle;
    }
}

TEST_F(PolicesTest, MakesEachRequestedSizeOnceAndSharesTheTextureOfItsEmbeddedSize) {
    const auto trenteEtUn = Polices::pourTaille(31);
    const auto trenteDeux = Polices::pourTaille(32);
    ASSERT_TRUE(trenteEtUn && trenteDeux);
    EXPECT_NE(trenteEtUn, trenteDeux) << "one font per requested size";
    EXPECT_EQ(Polices::pourTaille(31), trenteEtUn) << "made at the first request only";
    EXPECT_EQ(trenteEtUn->pages().front().source(), trenteDeux->pages().front().source());
    EXPECT_EQ(trenteEtUn->size(), 30);
    EXPECT_EQ(Images::nombreDeTextures(), 1u);

    EXPECT_FALSE(Polices::estEnCache(40));
    Polices::assurePoliceEnCache(40);
    Polices::assurePoliceEnCache(40);
    EXPECT_TRUE(Polices::estEnCache(40));
    // These are 31, 32 and 40: the second call for 40 added nothing. Two textures back them, those
    // of the embedded 30 and 40.
    EXPECT_EQ(Polices::nombreDePolices(), 3u);
    EXPECT_EQ(Images::nombreDeTextures(), 2u);
}

TEST_F(PolicesTest, AFontOfAHalfSizeAssetSetMeasuresTwiceItsPixels) {
    // 30 x 0.5 picks the embedded 15, whose measures are then divided by 0.5, hence 30 again.
    echelle(0.5);
    const auto police = Polices::pourTaille(30);
    const engine::Texture& page = police->pages().front();
    EXPECT_EQ(police->size(), 30) << "the embedded 15, in game units";
    EXPECT_EQ(page.width(), 2.0 * page.source()->pixelWidth());
    const engine::Texture& a = police->glyph(U'A')->texture;
    EXPECT_EQ(a.width(), 2 * a.pixelRegion().width);
}

TEST_F(PolicesTest, TheDefaultSizeIsTheNormalSizeOfTheRatio) {
    Configuration::instance().taillePoliceNormale = 40;
    EXPECT_EQ(Polices::tailleOuDefaut(Polices::DEFAUT), 40);
    EXPECT_EQ(Polices::tailleOuDefaut(25), 25);
}

TEST_F(PolicesTest, AskingBeforeTheImageCacheExistsFailsClearly) {
    Images::stoppe();
    try {
        Polices::pourTaille(30);
        FAIL() << "no image cache, no texture";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("image cache"), std::string::npos) << e.what();
    }
    // The failed request must not leave an entry behind in the cache.
    EXPECT_FALSE(Polices::estEnCache(30));
}

}  // namespace
