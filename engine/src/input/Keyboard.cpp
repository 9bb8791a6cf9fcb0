#include "engine/input/Keyboard.hpp"

#include <SDL.h>

#include <string>

namespace engine {

Key keyFromName(std::string_view name) {
    // SDL's own name table, so that a scenario names keys as SDL prints them.
    return static_cast<Key>(SDL_GetScancodeFromName(std::string(name).c_str()));
}

const char* keyName(Key key) { return SDL_GetScancodeName(static_cast<SDL_Scancode>(key)); }

bool KeyboardEvent::isLetter(char letter) const {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter < 'a' || letter > 'z') return false;
    return letter_ == letter;
}

}  // namespace engine
