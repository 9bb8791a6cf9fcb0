#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Bitmap.hpp"

struct SDL_Surface;

namespace enginetest {

// A w x h picture of one colour (0xRRGGBB) written as PNG, or as JPG when the name ends so.
bool writeImage(const std::filesystem::path& file, int w, int h, unsigned rgb = 0xFF8000);

void writeText(const std::filesystem::path& file, const std::string& text);

// Pixels to look at: 0xRRGGBBAA, row after row.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    unsigned rgb(int x, int y) const { return at(x, y) >> 8; }
    unsigned alpha(int x, int y) const { return at(x, y) & 0xFF; }
};

// The picture of an image file (PNG, JPG); nothing when it cannot be read.
std::optional<Picture> readImage(const std::filesystem::path& file);
// The bitmap's own pixels, packed or not; an empty picture when it has none left.
Picture pixelsOf(const engine::Bitmap& bitmap);
// 37 x 9 pixels of an SDL format of four bytes a pixel, such as atlas pages have: each row has
// runs at both ends, pixels of their own and short runs between them, transparent space and
// partial alpha; two rows are alike, one is a single run. The caller frees it.
SDL_Surface* flatSurface(std::uint32_t sdlFormat);
// A transparent bitmap of that size.
engine::Bitmap blankBitmap(int width, int height);

}  // namespace enginetest
