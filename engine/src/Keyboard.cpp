#include "engine/Keyboard.hpp"

#include <SDL.h>

namespace engine {

bool KeyboardEvent::isBack() const {
    return scancode_ == SDL_SCANCODE_AC_BACK || keycode_ == SDLK_AC_BACK || scancode_ == SDL_SCANCODE_ESCAPE;
}

bool KeyboardEvent::isBackspace() const { return scancode_ == SDL_SCANCODE_BACKSPACE; }

}  // namespace engine
