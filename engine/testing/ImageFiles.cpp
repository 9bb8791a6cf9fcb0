/*
 * Writes small pictures for tests and reads pictures back as plain numbers. Files and bitmaps,
 * packed or not, all end in pictureOf, which brings any SDL format to 0xRRGGBBAA, so they can be
 * compared pixel by pixel. Working surfaces are freed where they are made; the one from
 * flatSurface belongs to its caller.
 */
#include "ImageFiles.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace enginetest {

bool writeImage(const std::filesystem::path& file, int w, int h, unsigned rgb) {
    // Missing parent folders are made first; if that fails, this overload throws instead of
    // returning false.
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    if (!s) return false;
    // The colour is split into bytes, always opaque: 0xFF8000 gives 255, 128, 0.
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255));
    const bool jpg = file.extension() == ".jpg";
    // JPG loses detail even at 95, so colours read back may be slightly off; PNG returns them
    // exactly.
    const int result = jpg ? IMG_SaveJPG(s, file.string().c_str(), 95) : IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return result == 0;
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the text is in the file on
    // return. Binary mode keeps line ends as they are.
    std::ofstream(file, std::ios::binary) << text;
}

namespace {
// Borrows the surface and frees only its own converted copy. Null or a failed conversion gives an
// empty picture.
Picture pictureOf(SDL_Surface* surface) {
    Picture picture;
    if (!surface) return picture;
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any byte order, which the
    // indexes below depend on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return picture;
    picture.width = rgba->w;
    picture.height = rgba->h;
    picture.pixels.reserve(static_cast<std::size_t>(rgba->w) * rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are stepped by pitch, as SDL may pad them beyond four bytes a pixel.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const Uint8* p = row + x * 4;
            // Bytes FF 80 00 FF become 0xFF8000FF.
            picture.pixels.push_back((std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                                     (std::uint32_t(p[2]) << 8) | p[3]);
        }
    }
    SDL_FreeSurface(rgba);
    return picture;
}
}  // namespace

SDL_Surface* flatSurface(std::uint32_t format) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 9, 32, format);
    if (!s) return nullptr;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) {
            // Row 3 takes the band of row 0 and row 5 that of row 1, which makes them exact
            // repeats.
            const int band = (y == 3) ? 0 : (y == 5 ? 1 : y);
            // The tests below run in order and the last match wins, so row 7 ends as one colour
            // whatever was chosen before.
            Uint32 v = 0;                                                                    // transparent
            if (x >= 10 && x < 12) v = SDL_MapRGBA(s->format, 200, 10, 10, 128);             // a short run
            if (x >= 12 && x < 17) v = SDL_MapRGBA(s->format, 10, 200, 10, 255);             // a run
            // The values stay within a byte: at most 20 * 9 = 180 and 8 * 20 = 160.
            if (x >= 17 && x < 21) v = SDL_MapRGBA(s->format, x * 9, band * 20, 7, 40 + x);  // all different
            if (x >= 21) v = SDL_MapRGBA(s->format, 30, 30, 250, 255);                       // to the end
            if (x == 36 && band % 2) v = SDL_MapRGBA(s->format, 1, 2, 3, 4);                 // one at the end
            if (x >= 34 && band == 4) v = SDL_MapRGBA(s->format, 9, 9, 9, 9);                // a short run last
            if (y == 7) v = SDL_MapRGBA(s->format, 50, 60, 70, 255);                         // one run
            row[x] = v;
        }
    }
    return s;
}

std::optional<Picture> readImage(const std::filesystem::path& file) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) return std::nullopt;
    Picture picture = pictureOf(surface);
    SDL_FreeSurface(surface);
    return picture;
}

Picture pixelsOf(const engine::Bitmap& bitmap) {
    if (!bitmap.isPacked()) return pictureOf(bitmap.surface());
    SDL_Surface* unpacked =
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32, bitmap.packedFormat());
    if (!unpacked) return {};
    // The band is as high as the bitmap, so all rows come in one piece. The copy counts on this:
    // it ignores the band's first row and writes from the top.
    bitmap.unpackInBands(bitmap.height(), [unpacked](int, int rows, const void* pixels) {
        // The source rows are packed tightly at four bytes a pixel while the surface has its own
        // pitch, so they are copied one by one.
        for (int y = 0; y < rows; ++y)
            std::memcpy(static_cast<Uint8*>(unpacked->pixels) + y * unpacked->pitch,
                        static_cast<const Uint8*>(pixels) + y * unpacked->w * 4,
                        static_cast<std::size_t>(unpacked->w) * 4);
    });
    Picture picture = pictureOf(unpacked);
    SDL_FreeSurface(unpacked);
    return picture;
}

engine::Bitmap blankBitmap(int width, int height) {
    // SDL hands out new surfaces filled with zeros, which in this format means alpha 0.
    return engine::Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888));
}

}  // namespace enginetest
