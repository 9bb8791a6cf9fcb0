/*
 * Checks which keys a KeyboardEvent counts as back or backspace, from pairs of scancode and key
 * code.
 */
#include "engine/Keyboard.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

using engine::KeyboardEvent;

namespace {

TEST(KeyboardTest, BackAndBackspaceKeys) {
    struct Case {
        int scancode;
        int keycode;
        bool back;
        bool backspace;
    };
    // Escape counts as back like the dedicated key, while backspace is kept apart from it; the two
    // letters must be neither.
    const Case cases[] = {
        {SDL_SCANCODE_AC_BACK, SDLK_AC_BACK, true, false},
        {SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK, true, false},  // a device reporting only the key code
        {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true, false},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, false, true},
        {SDL_SCANCODE_F, SDLK_f, false, false},
        {SDL_SCANCODE_H, SDLK_h, false, false},
    };
    for (const Case& c : cases) {
        const KeyboardEvent e(KeyboardEvent::Type::Down, c.scancode, c.keycode);
        // Names the key when a check fails; for the unknown scancode SDL's name is empty.
        EXPECT_EQ(e.isBack(), c.back) << SDL_GetScancodeName(SDL_Scancode(c.scancode));
        EXPECT_EQ(e.isBackspace(), c.backspace) << SDL_GetScancodeName(SDL_Scancode(c.scancode));
    }
}

}  // namespace
