#pragma once

#include <SDL.h>

#include <memory>

#include "engine/display/Renderer.hpp"
#include "engine/display/Texture.hpp"

namespace enginefuzz {

// A 256 x 128 pixel page at scale 2 on a software renderer, made once for the whole run: the
// texture atlases and fonts read under fuzzing cut their regions from it.
inline const engine::Texture& page() {
    static SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    static SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    static engine::Renderer renderer(sdl);
    static const engine::Texture texture(engine::TextureSource::solid(renderer, 256, 128), 2.0);
    return texture;
}

// Whether a region lies inside the page, with finite edges.
inline bool insidePage(const engine::Rect& r) {
    return r.x >= 0 && r.y >= 0 && r.width >= 0 && r.height >= 0 && r.right() <= 256 && r.bottom() <= 128;
}

}  // namespace enginefuzz
