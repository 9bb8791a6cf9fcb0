#pragma once

struct SDL_Surface;

namespace engine {

// The pixels in a format SDL's software renderer (the headless runs, the bot, desktops without
// a GPU) blends on its fast paths: ARGB8888 or ABGR8888 with transparency, RGB888 or BGR888
// without. Another format is converted, losslessly, and the given surface freed; when SDL cannot,
// the surface comes back as it was (the slow format still draws).
SDL_Surface* inFastFormat(SDL_Surface* surface);

// The surface resampled smoothly to scale times its size (each side rounded, at least 1 pixel),
// in the same format; the given surface is freed. A scale of 1 gives the surface itself. Null,
// with the given surface freed, when SDL cannot make the new one.
SDL_Surface* resampled(SDL_Surface* surface, double scale);

}  // namespace engine
