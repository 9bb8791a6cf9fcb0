/*
 * Puts window, key, mouse and finger events on SDL's queue as a device would, each starting from a
 * zeroed event.
 */
#pragma once

#include <SDL.h>

#include "HeadlessRuntime.hpp"

// The raw SDL events the engine's own tests push, beyond those of the shared helpers.
namespace enginetest {

inline void pushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}

// For events that carry nothing but their type, such as SDL_QUIT.
inline void pushType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

inline void pushKey(bool down, SDL_Scancode scancode, bool repeat = false) {
    // The number goes over unchanged, so this relies on engine::Key numbering keys as SDL_Scancode
    // does.
    pushKey(down, static_cast<engine::Key>(scancode), repeat);
}

inline void pushMouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.which = which;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
}

inline void pushMouseMotion(int x, int y, bool leftHeld) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    // A mask of the buttons held during the move; 0 is plain hovering.
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

inline void pushFinger(Uint32 type, SDL_FingerID finger, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    // A fraction of the window's width, 0 at the left edge and 1 at the right.
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    SDL_PushEvent(&e);
}

}  // namespace enginetest
