/*
 * Exercises the picture cache on a headless runtime: names lead to files in a temporary package,
 * which are loaded and then turned into bitmaps, textures, images and atlases. Loaded files,
 * counted by chargeur().nombreDEntrees(), belong to the current Images instance, while textures
 * are shared and survive a new initialise. assureImagesEnCache starts a load, and a runtime step
 * has to follow before the files arrive. Asking for something that is not there throws
 * RessourceAbsente.
 */
#include "affichage/gpu/assets/Images.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessRuntime.hpp"
#include "ImageFiles.hpp"
#include "configuration/Configuration.hpp"
#include "configuration/PaquetTemporaire.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/platform/Runtime.hpp"
#include "harness/AvecServices.hpp"
#include "harness/JournalSurveille.hpp"
#include "ressource/RessourceAbsente.hpp"

namespace {

using enginetest::writeImage;
using enginetest::writeText;

const std::string kRacine = "assetsLocaux/multiratio/taille720x1280";

// An asset set holding "menu" (atlas and bitmap), "fond" (bitmap only) and nothing for "vide".
class ImagesTest : public AvecServices {
protected:
    // The members are already built when this body runs, so the package and the runtime exist
    // before files are written and the cache is opened.
    ImagesTest() {
        writeImage(dossier() / "bitmapAtlas/menu.png", 64, 32, 0x00FF00);
        // The two buttons fill the top row of the 64 x 32 page. The icon is trimmed: 20 pixels
        // wide on the page, but 24 in its frame, and its texture measures the frame.
        writeText(dossier() / "atlas/menu.xml", R"(<TextureAtlas imagePath="menu.png">
            <SubTexture name="bouton_1" x="0" y="0" width="32" height="16"/>
            <SubTexture name="bouton_2" x="32" y="0" width="32" height="16"/>
            <SubTexture name="icone_niveau1" x="0" y="16" width="20" height="16" frameX="-2" frameY="0" frameWidth="24" frameHeight="16"/>
        </TextureAtlas>)");
        writeImage(dossier() / "bitmap/menu.jpg", 16, 16, 0xFFFFFF);
        writeImage(dossier() / "bitmap/fond.jpg", 20, 10, 0x0000FF);
        Images::initialise(FournisseurDUrlDImage(kRacine));
    }

    std::filesystem::path dossier() const { return paquet.racine() / kRacine; }
    // Fetched at each call, because some tests replace the instance by calling initialise again.
    Images& images() { return *Images::instance(); }
    // Loads the names and lets the frame come in which their files arrive.
    int charge(const std::vector<std::string>& noms) {
        // A count and not a flag, so that a completion called twice is noticed.
        int terminaisons = 0;
        images().assureImagesEnCache([&] { ++terminaisons; }, noms);
        runtime.step(1 / 60.0);
        return terminaisons;
    }

    // Declared before the runtime, hence built before it and destroyed after it.
    PaquetTemporaire paquet;
    engine::Runtime runtime{enginetest::headless(72, 128)};
};

TEST_F(ImagesTest, ANameLoadsTheFilesTheAssetSetHoldsForIt) {
    // "menu" has an atlas picture, an atlas description and a plain bitmap, so 3 entries.
    const std::pair<const char*, std::size_t> cas[] = {{"menu", 3}, {"fond", 1}, {"vide", 0}};
    for (const auto& [nom, fichiers] : cas) {
        // A fresh cache for each name, otherwise the entries of the names before would be counted
        // too.
        Images::initialise(FournisseurDUrlDImage(kRacine));
        EXPECT_EQ(charge({nom}), 1) << nom;
        EXPECT_EQ(images().chargeur().nombreDEntrees(), fichiers) << nom;
    }
}

TEST_F(ImagesTest, CompletionWaitsForTheFilesExceptWhenThereAreNone) {
    int terminaisons = 0;
    // The batch completes once as a whole: "vide" has no files, but "fond" still has one to wait
    // for.
    images().assureImagesEnCache([&] { ++terminaisons; }, {"fond", "vide"});
    EXPECT_EQ(terminaisons, 0);
    runtime.step(1 / 60.0);
    EXPECT_EQ(terminaisons, 1);
    // No step follows: the callback runs inside the call itself.
    images().assureImagesEnCache([&] { ++terminaisons; }, {"vide"});
    EXPECT_EQ(terminaisons, 2) << "nothing to load: at once";
}

TEST_F(ImagesTest, ImagesOfOneNameShareOneTextureMadeOnFirstUse) {
    ASSERT_EQ(charge({"fond"}), 1);
    EXPECT_EQ(Images::nombreDeTextures(), 0u) << "textures are made on first use, not at loading";
    const auto premiere = images().creeImage("fond");
    const auto seconde = images().creeImage("fond");
    ASSERT_NE(premiere, seconde);
    // The images are separate objects, so sharing is checked on the texture source beneath them.
    EXPECT_EQ(premiere->texture().source(), seconde->texture().source());
    EXPECT_EQ(Images::nombreDeTextures(), 1u);
    EXPECT_EQ(premiere->width(), 20);
    EXPECT_EQ(premiere->height(), 10);
}

TEST_F(ImagesTest, TheStartBitmapIsTheCachesOwnAndLosesItsPixelsToTheTexture) {
    ASSERT_EQ(charge({"fond"}), 1);
    const auto bitmap = images().creeBitmap("fond");
    EXPECT_EQ(bitmap, images().creeBitmap("fond")) << "not a copy";
    EXPECT_TRUE(bitmap->hasPixels());
    EXPECT_EQ(bitmap->width(), 20);
    // Making the first image uploads the picture and drops the decoded pixels; the bitmap held
    // here is the cache's own object, so it loses them too.
    images().creeImage("fond");
    EXPECT_FALSE(bitmap->hasPixels()) << "the pixels live on the GPU only";
}

TEST_F(ImagesTest, TexturesMeasureTheirPixelsDividedByTheScale) {
    // At a scale of 2 the 20 x 10 picture measures 10 x 5, and the 64 pixel wide atlas page
    // measures 32.
    Configuration::instance().echelle = 2;
    ASSERT_EQ(charge({"fond", "menu"}), 1);
    const auto image = images().creeImage("fond");
    EXPECT_EQ(image->width(), 10);
    EXPECT_EQ(image->height(), 5);
    const auto atlas = images().atlasDeNom("menu");
    EXPECT_EQ(atlas->baseTexture().width(), 32);
    EXPECT_EQ(atlas->texture("bouton_2").width(), 16);
    // Half of the 24 pixel frame; half of the trimmed region would be 10.
    EXPECT_EQ(atlas->texture("icone_niveau1").width(), 12) << "the untrimmed frame, halved";
}

TEST_F(ImagesTest, AnAtlasIsMadeOnceOverTheSharedTextureOfItsBitmap) {
    ASSERT_EQ(charge({"menu"}), 1);
    const auto atlas = images().atlasDeNom("menu");
    EXPECT_EQ(atlas, images().atlasDeNom("menu"));
    EXPECT_EQ(atlas->names("bouton_"), (std::vector<std::string>{"bouton_1", "bouton_2"}));
    // The page's texture is filed under its path, so asking for that path gives the texture the
    // atlas already uses.
    const engine::Texture texture = images().creeTexture(images().fournisseurDUrlDImage().urlBitmapAtlasPour("menu"));
    EXPECT_EQ(atlas->texture("bouton_1").source(), texture.source());
    EXPECT_EQ(Images::nombreDAtlas(), 1u);
}

// A page far larger than the regions its description places is refused before it reaches the
// GPU, told once.
TEST_F(ImagesTest, AnAtlasPageLargerThanItsDescriptionIsRefusedAndToldOnce) {
    // The only region ends at 60 x 32, far inside the 600 pixel wide page. The error states the
    // accepted page as 64 x 32.
    writeImage(dossier() / "bitmapAtlas/grand.png", 600, 32, 0x00FF00);
    writeText(dossier() / "atlas/grand.xml", R"(<TextureAtlas imagePath="grand.png">
        <SubTexture name="a" x="0" y="0" width="60" height="32"/>
    </TextureAtlas>)");
    ASSERT_EQ(charge({"grand", "menu"}), 1);
    // The second request must throw the same error again, while the journal keeps a single line
    // for both.
    for (int fois = 0; fois < 2; ++fois) {
        try {
            images().atlasDeNom("grand");
            ADD_FAILURE() << "the page was taken";
        } catch (const RessourceAbsente& erreur) {
            EXPECT_NE(std::string(erreur.what()).find("600 x 32 pixels, larger than the 64 x 32 page"),
                      std::string::npos)
                << erreur.what();
        }
    }
    const std::string journal = journalSurveille_.lis();
    EXPECT_EQ(std::count(journal.begin(), journal.end(), '\n'), 1) << journal;
    EXPECT_NE(journal.find("bitmapAtlas/grand.png"), std::string::npos) << journal;
    // Refusal comes before any upload, so the page has left no texture behind.
    EXPECT_EQ(Images::nombreDeTextures(), 0u);
    EXPECT_TRUE(images().atlasDeNom("menu")) << "a page that fits its description is taken";
}

TEST_F(ImagesTest, ReleasedNamesFailUntilLoadedAgain) {
    ASSERT_EQ(charge({"menu", "fond"}), 1);
    // Held until the end of the test: while the old source is alive, the new one cannot have the
    // same address, which keeps the last comparison meaningful.
    const auto ancien = images().atlasDeNom("menu");
    images().creeImage("menu");
    images().creeImage("fond");
    // The menu's atlas page, the menu's plain bitmap and the fond bitmap make three.
    ASSERT_EQ(Images::nombreDeTextures(), 3u);

    // Releasing "vide", for which nothing was ever loaded, is harmless.
    images().videLeCache({"menu", "vide"});
    EXPECT_EQ(Images::nombreDAtlas(), 0u);
    EXPECT_EQ(Images::nombreDeTextures(), 1u) << "only fond's texture is left";
    // Four files were loaded and the three of "menu" are gone.
    EXPECT_EQ(images().chargeur().nombreDEntrees(), 1u);
    EXPECT_THROW(images().atlasDeNom("menu"), RessourceAbsente);
    EXPECT_THROW(images().creeImage("menu"), RessourceAbsente);
    // Releasing one name leaves the others usable.
    EXPECT_NO_THROW(images().creeImage("fond"));

    // Loading again is enough to make a released name usable; the cache does not need a new
    // initialise.
    ASSERT_EQ(charge({"menu"}), 1);
    const auto nouveau = images().atlasDeNom("menu");
    EXPECT_NE(nouveau->baseTexture().source(), ancien->baseTexture().source()) << "a texture made anew";
}

TEST_F(ImagesTest, AskingForWhatWasNotLoadedThrows) {
    ASSERT_EQ(charge({"fond"}), 1);
    EXPECT_THROW(images().atlasDeNom("fond"), RessourceAbsente) << "fond has no atlas";
    EXPECT_THROW(images().creeImage("vide"), RessourceAbsente);
    // The file exists in the package, but a lookup does not load it on demand.
    EXPECT_THROW(images().creeBitmap("menu"), RessourceAbsente) << "menu was not loaded";
    EXPECT_THROW(images().creeTexture(kRacine + "/bitmap/autre.jpg"), RessourceAbsente);
    // The throw itself is checked above; this one is caught to see that the message names the path
    // that was looked for.
    try {
        images().creeImage("vide");
    } catch (const RessourceAbsente& e) {
        EXPECT_NE(std::string(e.what()).find(kRacine + "/bitmap/vide.jpg"), std::string::npos) << e.what();
    }
}

TEST_F(ImagesTest, NamesThatWouldLeaveTheAssetSetAreRefusedLikeMissingFiles) {
    // This one would reach an existing file, fond.jpg, through "..".
    const std::vector<std::string> refuses = {"../taille720x1280/bitmap/fond", "a/b", "a\\b", ".."};
    for (const auto& nom : refuses) {
        // A capture for each name, so that its message is read apart from the others.
        JournalSurveille captureDuJournal;
        int terminaisons = 0;
        images().assureImagesEnCache([&] { ++terminaisons; }, {nom});
        const std::string erreurs = captureDuJournal.lis();
        // There was no runtime step: a refused name completes at once, like a name without files.
        EXPECT_EQ(terminaisons, 1) << nom;
        EXPECT_NE(erreurs.find("\"" + nom + "\" refused"), std::string::npos) << erreurs;
        EXPECT_EQ(images().chargeur().nombreDEntrees(), 0u) << nom;
        // Nothing was loaded under the name, so asking for its image fails as for a missing file.
        EXPECT_THROW(images().creeImage(nom), RessourceAbsente) << nom;
    }
}

TEST_F(ImagesTest, ACorruptPictureCountsAsArrivedAndLeavesNothingToDraw) {
    // A PNG signature with no image data after it: the file is found and read, but cannot be
    // decoded.
    writeText(dossier() / "bitmapAtlas/casse.png", "\x89PNG\r\n\x1a\ncasse");
    writeText(dossier() / "atlas/casse.xml", "<TextureAtlas/>");
    JournalSurveille captureDuJournal;
    // The broken picture must not block the batch, which still completes once and brings in
    // "fond".
    EXPECT_EQ(charge({"casse", "fond"}), 1);
    const std::string erreurs = captureDuJournal.lis();
    EXPECT_NE(erreurs.find((dossier() / "bitmapAtlas/casse.png").string()), std::string::npos) << erreurs;
    EXPECT_THROW(images().atlasDeNom("casse"), RessourceAbsente);
    EXPECT_NO_THROW(images().creeImage("fond"));
}

TEST_F(ImagesTest, ANewCacheKeepsTheSharedTexturesButNotTheFiles) {
    ASSERT_EQ(charge({"fond"}), 1);
    const auto avant = images().creeImage("fond");
    // The new instance starts without file entries. An image can still be made from the shared
    // texture, but the bitmap needs the file entry and therefore throws.
    Images::initialise(FournisseurDUrlDImage(kRacine));
    EXPECT_EQ(images().chargeur().nombreDEntrees(), 0u);
    EXPECT_EQ(images().creeImage("fond")->texture().source(), avant->texture().source());
    EXPECT_THROW(images().creeBitmap("fond"), RessourceAbsente);
}

TEST_F(ImagesTest, EmbeddedBitmapsGiveOneTextureMadeAgainAfterADeviceReset) {
    int fabrications = 0;
    // The name identifies the texture, and the function makes its pixels; counting the calls shows
    // when they are really made.
    const BitmapEmbarque police{"police40", [&] {
                                    ++fabrications;
                                    return enginetest::blankBitmap(8, 4);
                                }};
    const engine::Texture texture = images().creeTexture(police);
    // The second request finds the texture by its name and does not call the function again.
    EXPECT_EQ(images().creeTexture(police).source(), texture.source());
    EXPECT_EQ(fabrications, 1);
    EXPECT_EQ(texture.width(), 8);
    // Pixels are not kept after the upload, so rebuilding the one texture has to call the function
    // a second time.
    EXPECT_EQ(runtime.renderer().rebuildTextures(), 1);
    EXPECT_EQ(fabrications, 2);
}

// When a batch's pictures are decoded and their textures made: the file cache's bitmap and the
// textures once the batch is in.
TEST_F(ImagesTest, EachWayOfLoadingDecodesAndUploadsWhenItSays) {
    struct Cas {
        Images::Chargement chargement;
        std::size_t textures;  // once the batch is in
        bool pixels;           // the decoded picture kept beside them
    };
    // Decodees stops at decoded pixels, Envoyees goes on to the texture and drops the pixels, and
    // APremiereDemande leaves both until an image is asked for.
    const Cas cas[] = {
        {Images::Chargement::Decodees, 0, true},
        {Images::Chargement::Envoyees, 1, false},
        {Images::Chargement::APremiereDemande, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(static_cast<int>(c.chargement));
        // Initialise alone keeps the shared textures, so without this the texture of one round
        // would be counted in the next.
        Images::stoppe();
        Images::initialise(FournisseurDUrlDImage(kRacine));
        int terminaisons = 0;
        images().assureImagesEnCache([&] { ++terminaisons; }, {"fond"}, c.chargement);
        runtime.step(1 / 60.0);
        ASSERT_EQ(terminaisons, 1);
        EXPECT_EQ(Images::nombreDeTextures(), c.textures);
        EXPECT_EQ(images().creeBitmap("fond")->hasPixels(), c.pixels);
        // Whichever way, the image shows the picture, one texture for the name.
        const auto image = images().creeImage("fond");
        EXPECT_EQ(image->width(), 20);
        EXPECT_EQ(image->texture().source()->pixelWidth(), 20);
        EXPECT_EQ(Images::nombreDeTextures(), 1u);
        // Making the image has uploaded the picture, so the three ways end in the same state.
        EXPECT_FALSE(images().creeBitmap("fond")->hasPixels());
    }
}

TEST_F(ImagesTest, TexturesLetGoOfAreServedWhileShownThenMadeAgainFromTheirFiles) {
    ASSERT_EQ(charge({"fond", "menu"}), 1);
    auto image = images().creeImage("fond");
    const auto atlas = images().atlasDeNom("menu");
    // The counts drop to zero, but the image and the atlas held here keep their textures alive,
    // and a new request finds those instead of making others.
    images().relacheLesTextures({"fond", "menu"});
    EXPECT_EQ(Images::nombreDeTextures(), 0u);
    EXPECT_EQ(Images::nombreDAtlas(), 0u);
    EXPECT_EQ(images().creeImage("fond")->texture().source(), image->texture().source()) << "still shown";
    EXPECT_EQ(images().atlasDeNom("menu"), atlas);

    // Released once more after the request above, then the last image is dropped, so that the next
    // request has to go back to the file.
    images().relacheLesTextures({"fond"});
    // A plain pointer, so that the test does not itself keep the source alive. It serves for
    // comparison only and must not be followed after the reset.
    const engine::TextureSource* avant = image->texture().source();
    image.reset();
    const auto encore = images().creeImage("fond");
    EXPECT_NE(encore->texture().source(), avant) << "made again, decoded from its file";
    EXPECT_EQ(encore->width(), 20);
}

// On a screen that draws the game at 1.5 times its size, every texture is made at that size, once:
// the game measures it as before, a frame copies it unstretched, and a lost device gets it back
// from its file at that size.
TEST_F(ImagesTest, TexturesAreMadeAtTheSizeTheScreenDrawsThem) {
    // Set before loading, because Envoyees makes the textures as the batch comes in. The 20 pixel
    // picture becomes 30 pixels wide and still measures 20 in the game.
    Images::definisEchelleDeLEcran(1.5);
    int terminaisons = 0;
    images().assureImagesEnCache([&] { ++terminaisons; }, {"fond", "menu"}, Images::Chargement::Envoyees);
    runtime.step(1 / 60.0);
    ASSERT_EQ(terminaisons, 1);
    const auto image = images().creeImage("fond");
    EXPECT_EQ(image->texture().source()->pixelWidth(), 30);
    EXPECT_EQ(image->width(), 20);
    EXPECT_EQ(image->height(), 10);
    const auto atlas = images().atlasDeNom("menu");
    // The region at x 32, sized 32 x 16, is multiplied by 1.5 like the page: x 48, sized 48 x 24.
    EXPECT_EQ(atlas->texture("bouton_2").pixelRegion(), (engine::Rect{48, 0, 48, 24}));
    EXPECT_EQ(atlas->texture("bouton_2").width(), 32);
    EXPECT_EQ(atlas->texture("icone_niveau1").width(), 24) << "the untrimmed frame";
    // Embedded bitmaps follow the same rule: 8 pixels become 12, and the width in the game stays
    // 8.
    const engine::Texture police =
        images().creeTexture(BitmapEmbarque{"police", [] { return enginetest::blankBitmap(8, 4); }});
    EXPECT_EQ(police.source()->pixelWidth(), 12);
    EXPECT_EQ(police.width(), 8);

    // The reset is only queued here; the step handles it and rebuilds the textures.
    enginetest::pushDeviceReset();
    runtime.step(1 / 60.0);
    EXPECT_EQ(image->texture().source()->pixelWidth(), 30);
    // The whole 64 pixel wide page at 1.5 times its size.
    EXPECT_EQ(atlas->baseTexture().source()->pixelWidth(), 96);
    EXPECT_EQ(police.source()->pixelWidth(), 12);
}

TEST_F(ImagesTest, ALostDeviceGetsEveryTextureBackFromItsFile) {
    ASSERT_EQ(charge({"fond", "menu"}), 1);
    const auto image = images().creeImage("fond");
    const auto atlas = images().atlasDeNom("menu");
    // The GPU handles are compared because the texture source stays the same object across a reset
    // and only its handle changes.
    const void* fondAvant = enginetest::gpuTexture(image->texture());
    const void* menuAvant = enginetest::gpuTexture(atlas->baseTexture());
    // Starts at -1, so that a signal that never came is not mistaken for one that reports zero
    // textures.
    int refaites = -1;
    (void)runtime.onDeviceReset.connect([&](int n) { refaites = n; });

    enginetest::pushDeviceReset();
    runtime.step(1 / 60.0);

    // The fond bitmap and the menu's atlas page. The menu's plain bitmap was loaded too, but no
    // image was asked of it, so it has no texture to rebuild.
    EXPECT_EQ(refaites, 2);
    EXPECT_NE(enginetest::gpuTexture(image->texture()), fondAvant);
    EXPECT_NE(enginetest::gpuTexture(atlas->baseTexture()), menuAvant);
    EXPECT_TRUE(image->texture().isLive());
    // The decoded pixels were dropped at the upload, so the full width shows that the picture was
    // read again.
    EXPECT_EQ(image->texture().source()->pixelWidth(), 20);
}

}  // namespace

namespace {

// Stands outside the fixture, which owns a single runtime, because two have to follow one another
// here.
TEST(ImagesApresUnAutreRuntime, TexturesOfAnEndedRuntimeAreMadeAgain) {
    PaquetTemporaire paquet;
    ASSERT_TRUE(writeImage(paquet.racine() / kRacine / "bitmap/fond.jpg", 4, 4));
    // Does the same in both runtimes. Images is not stopped in between, so the second run starts
    // with whatever the first left in the shared textures.
    const auto ouvre = [](engine::Runtime& runtime) {
        Images::initialise(FournisseurDUrlDImage(kRacine));
        Images::instance()->assureImagesEnCache({}, {"fond"});
        runtime.step(1 / 60.0);
        return Images::instance()->creeImage("fond")->texture();
    };
    {
        // The block ends the first runtime before the second is opened.
        engine::Runtime premier(enginetest::headless(72, 128));
        ouvre(premier);
    }
    engine::Runtime second(enginetest::headless(72, 128));
    const engine::Texture texture = ouvre(second);
    EXPECT_TRUE(texture.isLive()) << "not the dead texture of the first runtime";
    // Runs while the second runtime still exists, since the locals are destroyed only after this
    // last statement.
    Images::stoppe();
}

}  // namespace
