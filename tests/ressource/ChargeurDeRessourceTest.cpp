/*
 * Tests how the loader sorts paths by kind, refuses paths that leave the package, and keeps,
 * forgets and replaces what it loads. The first two tests call static functions with tables of
 * paths. The others use a fixture that gives the loading code a frame queue and a temporary
 * package: a test writes its files there, loads them through charge(), which drains the queue, and
 * then looks the entries up by path.
 */
#include "ressource/ChargeurDeRessource.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "ImageFiles.hpp"
#include "configuration/PaquetTemporaire.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "ressource/ChargementDeRessource.hpp"

namespace {

using Type = ChargeurDeRessource::TypeDeFichier;

TEST(ChargeurDeRessourceTest, TheKindComesFromTheMarkAnywhereInThePathXmlFirst) {
    // The mark includes its dot and is case-sensitive, so "MENU.XML" and "xml/json" fall through
    // to Bitmap. When both marks occur, .xml wins: "a.json.xml" is Xml.
    const std::pair<const char*, Type> cas[] = {
        {"a/atlas/menu.xml", Type::Xml},
        {"a/menu.xml.png", Type::Xml},
        {"niveau1_77/1.json", Type::Json},
        {"a.json.xml", Type::Xml},
        {"a.json.bak", Type::Json},
        {"a/bitmap/fond.jpg", Type::Bitmap},
        {"a/bitmapAtlas/menu.png", Type::Bitmap},
        {"MENU.XML", Type::Bitmap},
        {"xml/json", Type::Bitmap},
    };
    for (const auto& [chemin, type] : cas) EXPECT_EQ(ChargeurDeRessource::typePour(chemin), type) << chemin;
}

TEST(ChargeurDeRessourceTest, OnlyPathsInsideThePackageAreAcceptable) {
    // Two dots are refused only as a whole path segment: "a..b/c.json" passes, "a/.." does not.
    const std::pair<const char*, bool> cas[] = {
        {"assetsLocaux/multiratio/niveau1_77/1.json", true},
        {"a..b/c.json", true},
        {"./a.json", true},
        {"../a.json", false},
        {"a/../../b.json", false},
        {"a/..", false},
        {"a\\b.json", false},
        {"/etc/passwd", false},
        {"", false},
    };
    for (const auto& [chemin, accepte] : cas)
        EXPECT_EQ(ChargeurDeRessource::cheminAcceptable(chemin), accepte) << chemin;
}

class ChargeurDeRessourceChargeTest : public testing::Test {
protected:
    // The queue is a member, so it exists before this body runs and outlives the destructor's
    // body, which withdraws the pointer before the queue is destroyed.
    ChargeurDeRessourceChargeTest() { ChargementDeRessource::definisFileDAttente(&file); }
    ~ChargeurDeRessourceChargeTest() override { ChargementDeRessource::definisFileDAttente(nullptr); }

    void charge(const std::vector<std::string>& chemins) {
        chargeur.charge(chemins);
        // Runs what loading left on the queue, so a test can look up its entries as soon as
        // charge() returns.
        file.drain();
    }

    PaquetTemporaire paquet;
    engine::FrameQueue file;
    ChargeurDeRessource chargeur;
};

TEST_F(ChargeurDeRessourceChargeTest, EachKindIsKeptInItsOwnForm) {
    enginetest::writeText(paquet.racine() / "d/atlas.xml.png", R"(<TextureAtlas imagePath="x.png"/>)");
    enginetest::writeText(paquet.racine() / "d/niveau.json", R"({"regles": {"vies": 3}})");
    ASSERT_TRUE(enginetest::writeImage(paquet.racine() / "d/fond.jpg", 12, 8));
    charge({"d/atlas.xml.png", "d/niveau.json", "d/fond.jpg"});

    ASSERT_NE(chargeur.xml("d/atlas.xml.png"), nullptr) << "read as XML although it ends in .png";
    EXPECT_STREQ(chargeur.xml("d/atlas.xml.png")->document_element().attribute("imagePath").value(), "x.png");
    EXPECT_EQ(chargeur.bitmap("d/atlas.xml.png"), nullptr);

    ASSERT_NE(chargeur.json("d/niveau.json"), nullptr);
    EXPECT_EQ(chargeur.json("d/niveau.json")->at("regles").at("vies"), 3);
    EXPECT_EQ(chargeur.xml("d/niveau.json"), nullptr);

    const auto bitmap = chargeur.bitmap("d/fond.jpg");
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->width(), 12);
    EXPECT_EQ(bitmap->height(), 8);
    EXPECT_TRUE(bitmap->hasPixels());
    EXPECT_EQ(chargeur.json("d/fond.jpg"), nullptr);
    // The lookups under the wrong kind returned null and added no entry.
    EXPECT_EQ(chargeur.nombreDEntrees(), 3u);
}

TEST_F(ChargeurDeRessourceChargeTest, UnloadingForgetsTheEntryButNotABitmapStillHeld) {
    ASSERT_TRUE(enginetest::writeImage(paquet.racine() / "fond.png", 2, 2));
    enginetest::writeText(paquet.racine() / "a.json", "{}");
    charge({"fond.png", "a.json"});
    const auto tenu = chargeur.bitmap("fond.png");

    // The second path was never loaded; unloading it must leave the other entries alone.
    chargeur.decharge({"fond.png", "jamais.json"});
    EXPECT_EQ(chargeur.ressourcePour("fond.png"), nullptr);
    EXPECT_NE(chargeur.ressourcePour("a.json"), nullptr);
    EXPECT_TRUE(tenu->hasPixels());

    charge({"fond.png"});
    EXPECT_NE(chargeur.bitmap("fond.png"), nullptr);
    // Because tenu still holds the old bitmap, its address cannot be reused, so a different
    // pointer proves a new load.
    EXPECT_NE(chargeur.bitmap("fond.png"), tenu) << "loaded anew";
}

TEST_F(ChargeurDeRessourceChargeTest, StoringReplacesWhatThePathHeld) {
    // Stores directly under the path, without a file or the queue.
    chargeur.chargementFait(Ressource::depuisJson(std::make_unique<nlohmann::json>(1)), "x");
    chargeur.chargementFait(Ressource::depuisJson(std::make_unique<nlohmann::json>(2)), "x");
    EXPECT_EQ(*chargeur.json("x"), 2);
    EXPECT_EQ(chargeur.nombreDEntrees(), 1u);
}

}  // namespace
