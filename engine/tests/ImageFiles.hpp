#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace enginetest {

// A w x h picture of one colour (0xRRGGBB) written as PNG, or as JPG when the name ends so.
inline bool writeImage(const std::filesystem::path& file, int w, int h, unsigned rgb) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255));
    const bool jpg = file.extension() == ".jpg";
    const int result = jpg ? IMG_SaveJPG(s, file.string().c_str(), 95) : IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return result == 0;
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

}  // namespace enginetest
