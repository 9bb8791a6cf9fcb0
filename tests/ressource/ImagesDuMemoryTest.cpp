// The memory level's cards in the package: one back for all of them, or the backs would give the
// pairs away. (That every card has every picture of its states is checked with all the levels.)

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ImageFiles.hpp"

namespace {

namespace fs = std::filesystem;

// The build has to define MOONPEBBLE_PACKAGE_DIR as a path string, since this code gives it no
// fallback.
const fs::path kPaquet = fs::path(MOONPEBBLE_PACKAGE_DIR) / "assetsLocaux/multiratio";
const fs::path kJeuDImages = kPaquet / "taille720x1280";

// The region keeps its page's name, so that the region alone says which picture to open. The first
// four numbers locate the trimmed pixels on the page; the displayed ones give the size before
// trimming.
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
        // A page that does not load is skipped without failing, since a group may have one page
        // only; a texture that is then lacking shows up in the test that looks for it.
        if (!doc.load_file((kJeuDImages / "atlas" / (page + ".xml")).string().c_str())) continue;
        for (const pugi::xml_node n : doc.child("TextureAtlas").children("SubTexture")) {
            Region r{page,
                     n.attribute("x").as_int(),
                     n.attribute("y").as_int(),
                     n.attribute("width").as_int(),
                     n.attribute("height").as_int(),
                     0,
                     0};
            // The packer writes frame sizes only for trimmed textures: a width of 60 with a
            // frameWidth of 80 is displayed 80 wide, and a width of 60 alone is displayed 60 wide.
            r.largeurAffichee = n.attribute("frameWidth").empty() ? r.largeur : n.attribute("frameWidth").as_int();
            r.hauteurAffichee = n.attribute("frameHeight").empty() ? r.hauteur : n.attribute("frameHeight").as_int();
            pages[page].emplace(n.attribute("name").value(), r);
        }
    }
    return pages;
}

// Parsing runs with exceptions off, so an absent or malformed file gives a discarded value, which
// the caller's is_object() check turns down.
nlohmann::json litNiveau(const std::string& id) {
    std::ifstream entree(kPaquet / "niveau1_77" / (id + ".json"));
    return nlohmann::json::parse(entree, nullptr, false);
}

// The pixels of a texture, as the packer trimmed it.
std::vector<std::uint32_t> pixels(const enginetest::Picture& page, const Region& r) {
    std::vector<std::uint32_t> lus;
    for (int y = r.y; y < r.y + r.hauteur; ++y)
        for (int x = r.x; x < r.x + r.largeur; ++x) lus.push_back(page.at(x, y));
    return lus;
}

TEST(ImagesDuMemory, ToutesLesCartesOntLeMemeDos) {
    const nlohmann::json niveau = litNiveau("memory");
    ASSERT_TRUE(niveau.is_object());
    const auto pages = pagesDuGroupe("memory");
    std::map<std::string, enginetest::Picture> images;
    std::vector<std::uint32_t> premier;
    std::string premiere;
    for (const auto& cible : niveau["cibles"]) {
        const std::string dos = cible["nom"].get<std::string>() + "_defaut";
        // Points into the local pages map, which is const and outlives the loop, so the pointer
        // stays valid.
        const Region* region = nullptr;
        for (const auto& [page, regions] : pages)
            if (regions.count(dos)) region = &regions.at(dos);
        ASSERT_NE(region, nullptr) << dos;
        // Each page is decoded once, however many cards share it.
        if (!images.count(region->page)) {
            auto lue = enginetest::readImage(kJeuDImages / "bitmapAtlas" / (region->page + ".png"));
            ASSERT_TRUE(lue) << region->page;
            images[region->page] = std::move(*lue);
        }
        const std::vector<std::uint32_t> lus = pixels(images[region->page], *region);
        // The first card becomes the reference. A back's name ends in "_defaut" and so is never
        // empty, which lets the empty string mean that no card has been read yet.
        if (premiere.empty()) {
            premier = lus;
            premiere = dos;
        }
        // The comparison is wrapped in EXPECT_TRUE so that a failure names the two cards instead
        // of printing pixels, and the loop goes on to the other cards.
        EXPECT_TRUE(lus == premier) << dos << " differs from " << premiere << ": the backs would give the pairs away";
    }
}

}  // namespace
