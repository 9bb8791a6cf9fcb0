#include "ImageFiles.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace enginetest {

bool writeImage(const std::filesystem::path& file, int w, int h, unsigned rgb) {
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255));
    const bool jpg = file.extension() == ".jpg";
    const int result = jpg ? IMG_SaveJPG(s, file.string().c_str(), 95) : IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return result == 0;
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

namespace {
Picture pictureOf(SDL_Surface* surface) {
    Picture picture;
    if (!surface) return picture;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.reserve(static_cast<std::size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            picture.pixels.push_back((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                     (std::uint32_t(p[2]) << 8) | p[3]);
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}
}  // namespace

std::optional<Picture> readImage(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) return std::nullopt;
    Picture picture = pictureOf(surface);
    SDL_FreeSurface(surface);
    return picture;
}

Picture pixelsOf(const engine::Bitmap& bitmap) { return pictureOf(bitmap.surface()); }

engine::Bitmap blankBitmap(int width, int height) {
    return engine::Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888));
}

}  // namespace enginetest
