#pragma once

#include <filesystem>
#include <string>

#include "ImageFiles.hpp"

// Small files that the resource tests write into their temporary package.
namespace fichiersdetest {

// A picture of one colour (0xRRGGBB), PNG or JPG by the file's ending.
inline bool ecrisImage(const std::filesystem::path& fichier, int largeur, int hauteur, unsigned rgb = 0xFF8000) {
    return enginetest::writeImage(fichier, largeur, hauteur, rgb);
}

inline void ecrisTexte(const std::filesystem::path& fichier, const std::string& texte) {
    enginetest::writeText(fichier, texte);
}

}  // namespace fichiersdetest
