// Damaged pictures in a copy of the package, met as the game meets them: a level launched over
// them, through its pictures' loading.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "harness/CopieDuPaquet.hpp"
#include "harness/JeuSansEcran.hpp"
#include "harness/JournalSurveille.hpp"

namespace {

const std::string kImages = "multiratio/taille720x1280/";

// Most significant byte first, as PNG stores its integers: 20000 is 0x4E20 and gives the bytes 00
// 00 4E 20.
std::string grandBoutiste(std::uint32_t valeur) {
    return {static_cast<char>(valeur >> 24), static_cast<char>(valeur >> 16), static_cast<char>(valeur >> 8),
            static_cast<char>(valeur)};
}

// One PNG chunk: length, type, data, checksum. The length counts the data alone, while the
// checksum covers type and data, so an empty IEND has length 0 but still a checksum over its four
// letters.
std::string bloc(const std::string& type, const std::string& donnees) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : type + donnees) {
        crc ^= c;
        // The subtraction makes a mask of all ones when the low bit is set and zero otherwise, so
        // the polynomial is applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return grandBoutiste(static_cast<std::uint32_t>(donnees.size())) + type + donnees + grandBoutiste(~crc);
}

// The header of a 20,000 x 20,000 PNG: what a decoder allocates 1.6 GB for before any pixel.
std::string pngImmense() {
    // The explicit lengths matter where the bytes contain zeros: without them the string would end
    // at the first one.
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           bloc("IHDR", grandBoutiste(20000) + grandBoutiste(20000) + std::string("\x08\x06\x00\x00\x00", 5)) +
           bloc("IDAT", std::string("\x78\x9c\x03\x00", 4)) + bloc("IEND", "");
}

TEST(ImagesAbimees, ADecorCutShortIsToldAndTheLevelPlaysWithIt) {
    CopieDuPaquet copie;
    const std::string decor = CopieDuPaquet::original(kImages + "bitmap/bus.jpg");
    // Keeps the first half of the real picture, so the file still starts as a valid JPEG and only
    // its end is lost.
    copie.remplace(kImages + "bitmap/bus.jpg", decor.substr(0, decor.size() / 2));
    JournalSurveille journal;
    JeuSansEcran jeu({}, copie.racine());
    jeu.demarre();
    jeu.fais("level bus survie normal").fais("wait 0.5");
    const std::string lignes = journal.lis();
    EXPECT_NE(lignes.find("ChargementDeRessource: \"" +
                          (copie.racine() / "assetsLocaux" / kImages / "bitmap/bus.jpg").string() + "\" is damaged"),
              std::string::npos)
        << lignes;
}

TEST(ImagesAbimees, AnAtlasPageTooLargeForATextureIsNotDecodedAndTheLevelIsRefused) {
    CopieDuPaquet copie;
    copie.remplace(kImages + "bitmapAtlas/bus.png", pngImmense());
    JournalSurveille journal;
    JeuSansEcran jeu({}, copie.racine());
    jeu.demarre();
    // Unlike the damaged decor, which the level survives, a refused atlas page makes the launch
    // itself throw.
    EXPECT_THROW(jeu.fais("level bus survie normal"), std::runtime_error);
    const std::string lignes = journal.lis();
    // The text stops before the limit, so the test does not depend on its value.
    EXPECT_NE(lignes.find("bitmapAtlas/bus.png\" is 20000 x 20000 pixels, larger than the"), std::string::npos)
        << lignes;
    EXPECT_NE(lignes.find("images absentes : assetsLocaux/multiratio/taille720x1280/bitmapAtlas/bus.png"),
              std::string::npos)
        << lignes;
}

}  // namespace
