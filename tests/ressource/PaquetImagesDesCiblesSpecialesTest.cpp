// The pictures that the build puts in the package for the levels of moving, memory and musical
// targets: each target finds in its group's atlas every picture that its states show, at its size.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

const fs::path kPaquet = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux/multiratio";
const fs::path kJeuDImages = kPaquet / "taille720x1280";

// Lets unique_ptr free a surface through SDL, which allocated it, also when an assertion leaves
// the test early.
struct LibereSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, LibereSurface>;

// Pixels are read with the trimmed rectangle, while sizes are compared with the displayed one.
// Mixing them up would make a trimmed texture look too small.
struct Region {
    std::string page;
    int x, y, largeur, hauteur;
    int largeurAffichee, hauteurAffichee;
};

// Every texture of the pages <groupe>, <groupe>2 and <groupe>3 that exist, by page.
std::map<std::string, std::map<std::string, Region>> pagesDuGroupe(const std::string& groupe) {
    std::map<std::string, std::map<std::string, Region>> pages;
    for (const std::string& page : {groupe, groupe + "2", groupe + "3"}) {
        pugi::xml_document doc;
        // Loading fails for a page that the group does not have, and the loop goes on with the
        // next name.
        if (!doc.load_file((kJeuDImages / "atlas" / (page + ".xml")).string().c_str())) continue;
        for (const pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture")) {
            Region r{page, n.attribute("x").as_int(), n.attribute("y").as_int(), n.attribute("width").as_int(),
                     n.attribute("height").as_int(), 0, 0};
            // Without frame attributes nothing was trimmed, so the stored size is the displayed
            // size.
            r.largeurAffichee = n.attribute("frameWidth").empty() ? r.largeur : n.attribute("frameWidth").as_int();
            r.hauteurAffichee = n.attribute("frameHeight").empty() ? r.hauteur : n.attribute("frameHeight").as_int();
            // The inner map is created on the first texture, so a page without textures does not
            // appear in the result. A name repeated on one page keeps its first region.
            pages[page].emplace(n.attribute("name").value(), r);
        }
    }
    return pages;
}

// A file that cannot be read or parsed comes back as a discarded value rather than an exception;
// the tests check is_object() before they use any key.
nlohmann::json litNiveau(const std::string& id) {
    std::ifstream entree(kPaquet / "niveau1_77" / (id + ".json"));
    return nlohmann::json::parse(entree, nullptr, false);
}

// The words of the pictures each kind of target shows: a still picture needs exactly its name,
// an animated one at least one frame beginning with it.
struct Mot {
    const char* mot;
    bool fixe;
};
// The keys are the values of a target's "type" in the level file. A new type needs an entry here,
// or the test stops at the first target that has it.
const std::map<std::string, std::vector<Mot>> kMotsParType = {
    {"mouvante",
     {{"defaut", false}, {"surPlace", false}, {"transitionPourDeplacement", false}, {"deplacement", true},
      {"transitionPourSurPlace", false}, {"changementDeDirection", false}, {"bonusTouche", false},
      {"malusTouche", false}}},
    {"memory", {{"defaut", false}, {"transitionPourEtreDevoilee", false}, {"devoilee", false},
                {"transitionPourEtreCachee", false}}},
    {"musicale", {{"defaut", false}, {"touchee", false}}},
};

// The parameter is a level's identifier, which is also the name of its JSON file.
class ImagesDesCiblesSpeciales : public testing::TestWithParam<const char*> {};

TEST_P(ImagesDesCiblesSpeciales, ChaqueCibleTrouveToutesSesImagesALaTailleDeSonImageParDefaut) {
    const nlohmann::json niveau = litNiveau(GetParam());
    ASSERT_TRUE(niveau.is_object()) << GetParam();

    // The level gives the backdrop's name without folder or extension. A failed load stops the
    // test here, before the size is read through the pointer.
    Surface decor(IMG_Load((kJeuDImages / "bitmap" / (niveau["decor"].get<std::string>() + ".jpg")).string().c_str()));
    ASSERT_TRUE(decor) << IMG_GetError();
    EXPECT_EQ(decor->w, 720);
    EXPECT_EQ(decor->h, 1280);

    for (const auto& cible : niveau["cibles"]) {
        const std::string nom = cible["nom"];
        const std::string type = cible["type"];
        SCOPED_TRACE(nom + " (" + type + ")");
        // Has to come before kMotsParType.at(type) below, which would throw for an unknown type.
        ASSERT_TRUE(kMotsParType.count(type));
        // The object's atlas is the first page holding a texture that begins with its name.
        const auto pages = pagesDuGroupe(cible["groupe"]);
        // Stays null until a page matches, and points into pages, which lives until the end of
        // this target's turn.
        const std::map<std::string, Region>* atlas = nullptr;
        // The map goes through the pages by name, so <groupe> comes before <groupe>2 and
        // <groupe>3.
        for (const auto& [page, regions] : pages) {
            for (const auto& [texture, region] : regions)
                if (texture.starts_with(nom)) atlas = &regions;
            // Only this page is searched afterwards: a target whose pictures were split over two
            // pages would fail for the words left on the other one.
            if (atlas) break;
        }
        ASSERT_NE(atlas, nullptr) << "no page of the group holds the target";

        for (const Mot& m : kMotsParType.at(type)) {
            const std::string prefixe = nom + "_" + m.mot;
            int images = 0;
            for (const auto& [texture, region] : *atlas) {
                // For a target "a", the still word "deplacement" accepts "a_deplacement" alone,
                // while the animated word "defaut" accepts "a_defaut" as well as "a_defaut01" and
                // "a_defaut02".
                if (m.fixe ? texture != prefixe : !texture.starts_with(prefixe)) continue;
                ++images;
                // Each frame is measured, not just the first, and by its untrimmed size, because
                // the packer may trim the frames of one animation differently.
                EXPECT_EQ(region.largeurAffichee, cible["largeur"].get<int>()) << texture;
                EXPECT_EQ(region.hauteurAffichee, cible["hauteur"].get<int>()) << texture;
            }
            EXPECT_GE(images, 1) << prefixe;
        }
    }
}

// The pixels of a texture, as the packer trimmed it.
std::vector<Uint32> pixels(const SDL_Surface& page, const Region& r) {
    // The page must hold 4 bytes per pixel, which the caller ensures by converting it first.
    std::vector<Uint32> lus;
    for (int y = r.y; y < r.y + r.hauteur; ++y)
        for (int x = r.x; x < r.x + r.largeur; ++x) {
            Uint32 p;
            // Rows are pitch bytes apart, which may be more than 4 times the width: with a pitch
            // of 4096, the pixel x = 3, y = 2 starts at byte 8192 + 12 = 8204. Copying with memcpy
            // avoids reading the bytes through a pointer of another type.
            std::memcpy(&p, static_cast<const Uint8*>(page.pixels) + y * page.pitch + x * 4, 4);
            lus.push_back(p);
        }
    return lus;
}

TEST(ImagesDesCiblesSpeciales, ToutesLesCartesDuMemoryOntLeMemeDos) {
    const nlohmann::json niveau = litNiveau("memory");
    ASSERT_TRUE(niveau.is_object());
    const auto pages = pagesDuGroupe("memory");
    std::map<std::string, Surface> images;
    std::vector<Uint32> premier;
    std::string premiere;
    for (const auto& cible : niveau["cibles"]) {
        const std::string dos = cible["nom"].get<std::string>() + "_defaut";
        const Region* region = nullptr;
        for (const auto& [page, regions] : pages)
            if (regions.count(dos)) region = &regions.at(dos);
        ASSERT_NE(region, nullptr) << dos;
        // The converted page is kept for the next cards, so a page is loaded and converted once.
        if (!images.count(region->page)) {
            Surface lue(IMG_Load((kJeuDImages / "bitmapAtlas" / (region->page + ".png")).string().c_str()));
            ASSERT_TRUE(lue) << IMG_GetError();
            // IMG_Load keeps a format that depends on the file, perhaps with fewer bytes per
            // pixel. Converting to RGBA32 gives the 4 bytes that pixels() steps by, and makes
            // values from different pages comparable.
            images[region->page].reset(SDL_ConvertSurfaceFormat(lue.get(), SDL_PIXELFORMAT_RGBA32, 0));
        }
        const std::vector<Uint32> lus = pixels(*images[region->page], *region);
        // Only the first card gets here with an empty name; the later ones are compared with its
        // pixels.
        if (premiere.empty()) {
            premier = lus;
            premiere = dos;
        }
        EXPECT_TRUE(lus == premier) << dos << " differs from " << premiere << ": the backs would give the pairs away";
    }
}

// Runs the parameterised test once for each level named here; a level left out is not checked by
// it.
INSTANTIATE_TEST_SUITE_P(Niveaux, ImagesDesCiblesSpeciales, testing::Values("pecheAuxCanards", "pingouins", "memory", "perroquetsMusicaux"));

}  // namespace
