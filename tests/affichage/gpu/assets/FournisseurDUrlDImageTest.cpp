/*
 * Pins how a name becomes the paths of its atlas picture, atlas description and plain bitmap under
 * one root, and which names are acceptable. Building a path checks nothing, so nomAcceptable has
 * to be asked separately.
 */
#include "affichage/gpu/assets/FournisseurDUrlDImage.hpp"

#include <gtest/gtest.h>

namespace {

TEST(FournisseurDUrlDImageTest, TheThreeFilesOfANameLieInTheAssetSetsFolder) {
    const FournisseurDUrlDImage fournisseur("assetsLocaux/multiratio/taille720x1280");
    EXPECT_EQ(fournisseur.racine(), "assetsLocaux/multiratio/taille720x1280");
    EXPECT_EQ(fournisseur.urlBitmapAtlasPour("menu"), "assetsLocaux/multiratio/taille720x1280/bitmapAtlas/menu.png");
    EXPECT_EQ(fournisseur.urlAtlasPour("menu"), "assetsLocaux/multiratio/taille720x1280/atlas/menu.xml");
    EXPECT_EQ(fournisseur.urlBitmapPour("niveau12"), "assetsLocaux/multiratio/taille720x1280/bitmap/niveau12.jpg");
    // A name is put in as it is, placeholders and all.
    EXPECT_EQ(fournisseur.urlBitmapPour("{1}"), "assetsLocaux/multiratio/taille720x1280/bitmap/{1}.jpg");
}

TEST(FournisseurDUrlDImageTest, NamesThatCouldLeaveTheFolderAreNotAcceptable) {
    // Either kind of slash is refused, and so is ".." wherever it stands in the name. A single
    // dot, as in "a.b", passes, and so does the empty name.
    const std::pair<const char*, bool> cas[] = {
        {"fondChargement", true}, {"icone_niveau1", true}, {"a.b", true}, {"", true},        {"a/b", false},
        {"/menu", false},         {"a\\b", false},         {"..", false}, {"..menu", false}, {"menu..", false},
    };
    for (const auto& [nom, acceptable] : cas) EXPECT_EQ(FournisseurDUrlDImage::nomAcceptable(nom), acceptable) << nom;
}

}  // namespace
