/*
 * Prepares surfaces before they become textures: inFastFormat() settles the pixel format, and
 * resampled() builds on it to change the size. Both take the surface over and hand one back, so a
 * caller keeps only the returned pointer.
 */
#include "display/SurfacePreparation.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Surface* inFastFormat(SDL_Surface* surface) {
    const Uint32 format = surface->format->format;
    // A colour key counts as transparency too: a keyed RGB888 surface goes to ARGB8888, where the
    // key becomes alpha.
    const bool transparent = surface->format->Amask != 0 || SDL_HasColorKey(surface);
    if (transparent && (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888)) return surface;
    if (!transparent && (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_BGR888)) return surface;
    SDL_Surface* converted =
        SDL_ConvertSurfaceFormat(surface, transparent ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888, 0);
    if (!converted) return surface;
    SDL_FreeSurface(surface);
    return converted;
}

SDL_Surface* resampled(SDL_Surface* surface, double scale) {
    if (scale == 1) return surface;
    // Half a pixel rounds up: 5 pixels at 0.5 give 3.
    const int w = std::max(1, static_cast<int>(std::lround(surface->w * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(surface->h * scale)));
    // The bilinear filter SDL's renderers use for a stretched copy, applied once.
    surface = inFastFormat(surface);
    SDL_Surface* result = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, surface->format->format);
    if (result && SDL_SoftStretchLinear(surface, nullptr, result, nullptr) != 0) {
        SDL_FreeSurface(result);
        result = nullptr;
    }
    // A surface that had a fast format from the start can still carry its colour key, which the
    // new surface does not inherit.
    if (result && SDL_HasColorKey(surface)) {
        Uint32 key = 0;
        SDL_GetColorKey(surface, &key);
        SDL_SetColorKey(result, SDL_TRUE, key);
    }
    SDL_FreeSurface(surface);
    return result;
}

}  // namespace engine
