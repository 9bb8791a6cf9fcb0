#pragma once

#include <SDL.h>

#include <algorithm>
#include <memory>

#include "engine/display/Geometry.hpp"
#include "engine/display/Renderer.hpp"

namespace enginetest {

// A software renderer drawing into a memory surface whose pixels the tests read back.
class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          sdl_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
          renderer_(std::make_unique<engine::Renderer>(sdl_)) {
        clear(0x000000);
    }
    ~SoftwareCanvas() {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    bool ok() const { return sdl_ != nullptr; }
    engine::Renderer& renderer() { return *renderer_; }
    SDL_Renderer* sdl() const { return sdl_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    void clear(unsigned rgb) {
        SDL_SetRenderDrawColor(sdl_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 255);
        SDL_RenderClear(sdl_);
    }
    // 0xRRGGBB of a pixel.
    unsigned pixel(int x, int y) {
        SDL_RenderFlush(sdl_);
        const auto* row = static_cast<const Uint32*>(surface_->pixels) + y * (surface_->pitch / 4);
        return row[x] & 0xFFFFFF;
    }
    // Channels of a pixel, for blends that may be off by one.
    int red(int x, int y) { return int(pixel(x, y) >> 16); }
    int green(int x, int y) { return int((pixel(x, y) >> 8) & 0xFF); }
    int blue(int x, int y) { return int(pixel(x, y) & 0xFF); }
    // Smallest rectangle holding every pixel of the colour; empty when there is none.
    engine::Rect extent(unsigned rgb) {
        int l = width(), t = height(), r = -1, b = -1;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x)
                if (pixel(x, y) == rgb) {
                    l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
                }
        if (r < 0) return {};
        return {double(l), double(t), double(r - l + 1), double(b - t + 1)};
    }
    int count(unsigned rgb) {
        int n = 0;
        for (int y = 0; y < height(); ++y)
            for (int x = 0; x < width(); ++x) n += pixel(x, y) == rgb ? 1 : 0;
        return n;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* sdl_;
    std::unique_ptr<engine::Renderer> renderer_;
};

// A surface split into four coloured quarters (red, green / blue, white), so that a test can
// tell how a picture was turned or mirrored.
inline SDL_Surface* quarteredSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    const Uint32 colours[4] = {SDL_MapRGBA(s->format, 255, 0, 0, 255), SDL_MapRGBA(s->format, 0, 255, 0, 255),
                               SDL_MapRGBA(s->format, 0, 0, 255, 255), SDL_MapRGBA(s->format, 255, 255, 255, 255)};
    for (int q = 0; q < 4; ++q) {
        SDL_Rect r{(q % 2) * (w / 2), (q / 2) * (h / 2), w / 2, h / 2};
        SDL_FillRect(s, &r, colours[q]);
    }
    return s;
}

}  // namespace enginetest
