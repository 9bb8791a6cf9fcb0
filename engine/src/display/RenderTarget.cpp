/*
 * Takes ownership of an SDL texture and destroys it along with itself, unless the pointer is null.
 */
#include "engine/display/RenderTarget.hpp"

#include <SDL.h>

namespace engine {

RenderTarget::RenderTarget(Key, SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height) {}

RenderTarget::~RenderTarget() {
    if (texture_) SDL_DestroyTexture(texture_);
}

}  // namespace engine
