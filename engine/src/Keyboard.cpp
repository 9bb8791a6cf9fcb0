/*
 * Tells which key an event is about, using scancodes for position, keycodes for letters, and both
 * for the back key.
 */
#include "engine/Keyboard.hpp"

#include <SDL.h>

namespace engine {

bool KeyboardEvent::isBack() const {
    return scancode_ == SDL_SCANCODE_AC_BACK || keycode_ == SDLK_AC_BACK || scancode_ == SDL_SCANCODE_ESCAPE;
}

bool KeyboardEvent::isBackspace() const { return scancode_ == SDL_SCANCODE_BACKSPACE; }

bool KeyboardEvent::isLetter(char letter) const {
    // 'Q' is compared as 'q'; digits and signs match no key.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return false;
    // Letter keycodes are the lower-case characters themselves.
    return keycode_ == static_cast<SDL_Keycode>(letter);
}

}  // namespace engine
