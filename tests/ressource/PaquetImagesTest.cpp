// The pictures that the build puts in the package: the start-up bitmaps and the "menu" atlas.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "ImageFiles.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path kJeuDImages = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux/multiratio/taille720x1280";

// frameX, frameY, frameWidth, frameHeight.
struct Cadre {
    int x, y, w, h;
};

// One SubTexture element. The coordinates and the size describe the trimmed pixels in the atlas,
// and cadre is set only when the packer recorded an untrimmed size.
struct SousTexture {
    std::string nom;
    int x, y, largeur, hauteur;
    std::optional<Cadre> cadre;
    // With a width of 72 and a frame 80 wide this gives 80; without a frame it gives 72.
    int largeurAffichee() const { return cadre ? cadre->w : largeur; }
    int hauteurAffichee() const { return cadre ? cadre->h : hauteur; }
};

struct Atlas {
    std::string imagePath;
    std::vector<SousTexture> sousTextures;  // in file order
    // Filled last by litAtlas, so a test may dereference it only once litAtlas has returned
    // without a fatal failure.
    std::optional<enginetest::Picture> image;
};

// Reads an atlas of the package; fails the calling test with the reason when it cannot.
void litAtlas(const std::string& nom, Atlas& atlas) {
    // The XML and the PNG share one base name in two sibling folders. The result goes through a
    // parameter because gtest's ASSERT macros need a function that returns void. They leave only
    // this function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop as well.
    const fs::path xml = kJeuDImages / "atlas" / (nom + ".xml");
    const fs::path png = kJeuDImages / "bitmapAtlas" / (nom + ".png");
    pugi::xml_document doc;
    const pugi::xml_parse_result lu = doc.load_file(xml.string().c_str());
    ASSERT_TRUE(lu) << xml << ": " << lu.description();
    const pugi::xml_node racine = doc.child("TextureAtlas");
    ASSERT_TRUE(racine) << xml << " has no TextureAtlas";
    atlas.imagePath = racine.attribute("imagePath").value();
    for (const pugi::xml_node n : racine.children("SubTexture")) {
        // A missing attribute becomes -1 instead of pugixml's default 0, which would pass for a
        // valid position; the range checks on the menu then report it.
        SousTexture st{n.attribute("name").value(),     n.attribute("x").as_int(-1),      n.attribute("y").as_int(-1),
                       n.attribute("width").as_int(-1), n.attribute("height").as_int(-1), std::nullopt};
        // Each present attribute adds 1, so the sum runs from 0 to 4. A value from 1 to 3 means a
        // half-described frame, whose missing numbers would otherwise be read as 0.
        const int cadres = !n.attribute("frameX").empty() + !n.attribute("frameY").empty() +
                           !n.attribute("frameWidth").empty() + !n.attribute("frameHeight").empty();
        ASSERT_TRUE(cadres == 0 || cadres == 4) << st.nom << ": frame attributes come all four or none";
        if (cadres == 4)
            st.cadre = Cadre{n.attribute("frameX").as_int(), n.attribute("frameY").as_int(),
                             n.attribute("frameWidth").as_int(), n.attribute("frameHeight").as_int()};
        atlas.sousTextures.push_back(st);
    }
    atlas.image = enginetest::readImage(png);
    ASSERT_TRUE(atlas.image) << png << " cannot be read";
}

// Each identifier must have an "icone_" picture in the menu atlas. A level added to the game is
// checked only once it is listed here.
const std::vector<std::string> kIdentifiantsDesNiveaux = {
    "bus",      "salleDeClasse",      "courDeRecreation", "cantine",  "ballons", "pistoletDOr", "pecheAuxCanards",
    "couveuse", "perroquetsMusicaux", "pingouins",        "montagne", "plage",   "mare",        "oies",
    "cochons",  "supermarche",        "cinema",           "piscine",  "memory"};

TEST(PaquetImagesTest, LesFondsDuDemarrageSontDesJpgPleinEcran) {
    for (const char* nom : {"fondChargement", "fondAccueil", "fondMenu", "fondChoixNiveau"}) {
        SCOPED_TRACE(nom);
        const fs::path chemin = kJeuDImages / "bitmap" / (std::string(nom) + ".jpg");
        ASSERT_TRUE(fs::is_regular_file(chemin)) << chemin;
        // Decoding the picture, beyond finding the file, also catches a damaged one, and gives the
        // size to compare with the full screen of 720 × 1280.
        const auto image = enginetest::readImage(chemin);
        ASSERT_TRUE(image) << chemin << " cannot be read";
        EXPECT_EQ(image->width, 720);
        EXPECT_EQ(image->height, 1280);
    }
}

TEST(PaquetImagesTest, LAtlasMenuDecritSonImageEtSesSousTexturesTriees) {
    Atlas atlas;
    ASSERT_NO_FATAL_FAILURE(litAtlas("menu", atlas));
    EXPECT_EQ(atlas.imagePath, "menu.png");
    ASSERT_FALSE(atlas.sousTextures.empty());
    // Starts at 1 to compare each name with the one before it. The strict comparison refuses equal
    // neighbours, and in a sorted list duplicates are neighbours, so this also proves the names
    // unique.
    for (std::size_t i = 1; i < atlas.sousTextures.size(); ++i)
        EXPECT_LT(atlas.sousTextures[i - 1].nom, atlas.sousTextures[i].nom) << "names are sorted and unique";

    for (const SousTexture& st : atlas.sousTextures) {
        SCOPED_TRACE(st.nom);
        EXPECT_GT(st.largeur, 0);
        EXPECT_GT(st.hauteur, 0);
        EXPECT_GE(st.x, 0);
        EXPECT_GE(st.y, 0);
        // The right and bottom ends are exclusive: in a page 1024 wide, x = 1000 with a width of
        // 24 ends at 1024 and still fits.
        EXPECT_LE(st.x + st.largeur, atlas.image->width);
        EXPECT_LE(st.y + st.hauteur, atlas.image->height);
        if (st.cadre) {
            // The trimmed region lies inside the untrimmed size it stands for.
            EXPECT_LE(st.cadre->x, 0);
            EXPECT_LE(st.cadre->y, 0);
            // The frame offset is zero or negative, and its opposite is the margin cut off on the
            // left. With frameX = -10, a width of 60 and a frameWidth of 80, the picture ends at
            // 70, within the 80.
            EXPECT_LE(-st.cadre->x + st.largeur, st.cadre->w);
            EXPECT_LE(-st.cadre->y + st.hauteur, st.cadre->h);
        }
    }
}

TEST(PaquetImagesTest, LesSousTexturesDuMenuNeSeTouchentPasEtRienNeDeborde) {
    Atlas atlas;
    ASSERT_NO_FATAL_FAILURE(litAtlas("menu", atlas));
    const auto& sts = atlas.sousTextures;
    for (std::size_t i = 0; i < sts.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a texture with itself.
        for (std::size_t j = i + 1; j < sts.size(); ++j) {
            const SousTexture& a = sts[i];
            const SousTexture& b = sts[j];
            // At least one pixel of gap, so that filtering never picks up a neighbour.
            const bool separees =
                a.x + a.largeur < b.x || b.x + b.largeur < a.x || a.y + a.hauteur < b.y || b.y + b.hauteur < a.y;
            // One direction with a gap is enough. If a has x = 0 and a width of 10, its last
            // column is 9: b at x = 10 touches it, since 10 < 10 is false, while b at x = 11
            // leaves column 10 free.
            EXPECT_TRUE(separees) << a.nom << " touches " << b.nom;
        }
    }

    const enginetest::Picture& image = *atlas.image;
    // One flag per pixel of the atlas, row after row, at index y * width + x. The regions set
    // their flags first; the count at the end then looks at what no region claimed.
    std::vector<bool> couvert(static_cast<std::size_t>(image.width) * image.height, false);
    for (const SousTexture& st : sts) {
        SCOPED_TRACE(st.nom);
        // Such a region is reported and skipped, because the steps below would read pixels and set
        // flags beyond the picture.
        if (st.x < 0 || st.y < 0 || st.x + st.largeur > image.width || st.y + st.hauteur > image.height) {
            ADD_FAILURE() << "outside the atlas";
            continue;
        }
        // Regions are trimmed tight: each edge holds a visible pixel, which also shows that the
        // region points at its own picture rather than at the padding beside it.
        const auto ligneVisible = [&](int y) {
            // One pixel that is not fully transparent is enough for the row to count as visible.
            for (int x = st.x; x < st.x + st.largeur; ++x)
                if (image.alpha(x, y) > 0) return true;
            return false;
        };
        const auto colonneVisible = [&](int x) {
            for (int y = st.y; y < st.y + st.hauteur; ++y)
                if (image.alpha(x, y) > 0) return true;
            return false;
        };
        EXPECT_TRUE(ligneVisible(st.y));
        // The last row is y + height - 1, as the end is exclusive: y = 20 with a height of 5
        // covers rows 20 to 24.
        EXPECT_TRUE(ligneVisible(st.y + st.hauteur - 1));
        EXPECT_TRUE(colonneVisible(st.x));
        EXPECT_TRUE(colonneVisible(st.x + st.largeur - 1));
        for (int y = st.y; y < st.y + st.hauteur; ++y)
            for (int x = st.x; x < st.x + st.largeur; ++x) couvert[y * image.width + x] = true;
    }
    int horsRegions = 0;
    // Stray pixels are added up and checked once, so that a badly packed atlas gives one failure
    // instead of one for each pixel.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!couvert[y * image.width + x] && image.alpha(x, y) > 0) ++horsRegions;
    EXPECT_EQ(horsRegions, 0) << "pixels drawn outside every sub-texture";
}

TEST(PaquetImagesTest, LeMenuTientLesImagesQueLesEcransDemandent) {
    Atlas atlas;
    ASSERT_NO_FATAL_FAILURE(litAtlas("menu", atlas));
    // Indexed by name for the lookups below; emplace would keep the first of two equal names.
    std::map<std::string, SousTexture> parNom;
    for (const SousTexture& st : atlas.sousTextures) parNom.emplace(st.nom, st);

    for (const char* nom : {"titre", "retour", "bouton", "boutonAppuye", "options", "quitter", "credits",
                            "interrupteurFondOui", "interrupteurFondNon", "interrupteurPoignee", "flecheListe",
                            "boutonListe", "boutonListeAppuye", "fondListe", "elementListeChoisi", "badgeLite"})
        EXPECT_TRUE(parNom.count(nom)) << nom;

    // The level list shows each icon at 80 × 80: drawn at that size, it stays sharp.
    for (const std::string& id : kIdentifiantsDesNiveaux) {
        const auto icone = parNom.find("icone_" + id);
        // Stops here when the icon is missing, since the next lines read through the iterator.
        ASSERT_NE(icone, parNom.end()) << "icone_" << id;
        // Compares the displayed size: an icon trimmed to 72 × 76 passes if its frame is 80 × 80.
        EXPECT_EQ(icone->second.largeurAffichee(), 80) << id;
        EXPECT_EQ(icone->second.hauteurAffichee(), 80) << id;
    }

    // The title stands from 0.1 to at most 0.25 of the height, where the column of controls
    // begins, and fits across; the buttons fit across too.
    ASSERT_TRUE(parNom.count("titre"));
    EXPECT_LE(parNom.at("titre").largeurAffichee(), 720);
    // On a screen 1280 high, 0.1 is 128 and 0.25 is 320, which leaves the title at most 192 pixels
    // of height.
    EXPECT_LE(128 + parNom.at("titre").hauteurAffichee(), 320);
    ASSERT_TRUE(parNom.count("bouton"));
    EXPECT_LE(parNom.at("bouton").largeurAffichee(), 720);
    // The two states of the button must have one size, or the button would change size when
    // pressed.
    EXPECT_EQ(parNom.at("bouton").largeurAffichee(), parNom.at("boutonAppuye").largeurAffichee());
    EXPECT_EQ(parNom.at("bouton").hauteurAffichee(), parNom.at("boutonAppuye").hauteurAffichee());
}

}  // namespace
