#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

// Small files that the resource tests write into their temporary package.
namespace fichiersdetest {

// A picture of one colour (0xRRGGBB), PNG or JPG by the file's ending.
inline bool ecrisImage(const std::filesystem::path& fichier, int largeur, int hauteur, unsigned rgb = 0xFF8000) {
    std::filesystem::create_directories(fichier.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, largeur, hauteur, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255));
    const std::string chemin = fichier.string();
    const bool jpg = fichier.extension() == ".jpg";
    const int resultat = jpg ? IMG_SaveJPG(s, chemin.c_str(), 95) : IMG_SavePNG(s, chemin.c_str());
    SDL_FreeSurface(s);
    return resultat == 0;
}

inline void ecrisTexte(const std::filesystem::path& fichier, const std::string& texte) {
    std::filesystem::create_directories(fichier.parent_path());
    std::ofstream(fichier, std::ios::binary) << texte;
}

}  // namespace fichiersdetest
