/*
 * Builds options for a runtime without a visible window, names a scratch folder for the running
 * test and puts made-up input on SDL's event queue. Each push helper zeroes an SDL_Event and fills
 * in a few fields, so those left out, such as the window id, read as 0. SDL copies the event into
 * its queue, where it waits until the code under test polls for it.
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/Runtime.hpp"

namespace enginetest {

// A small hidden window on SDL's dummy driver.
inline engine::RuntimeOptions headless(int width = 200, int height = 300) {
    engine::RuntimeOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.applicationId = "test.app";
    options.saveDir = "/tmp/engine-tests-unused";
    options.preferredLanguages = {"fr-FR", "en"};
    options.headless = true;
    return options;
}

// A scratch folder of the running test's own: tests run side by side in separate processes.
inline std::filesystem::path scratchFolder(const std::filesystem::path& under = {}, const std::string& prefix = "engine-") {
    // Null when no test is running, hence the fallback name below.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    // Parameterised tests have slashes in their names, which would otherwise turn one folder into
    // several nested ones.
    for (char& c : name)
        if (c == '/') c = '_';
    // Only the path is built; creating and removing the folder is left to the caller. An empty
    // under adds no level.
    return std::filesystem::temp_directory_path() / under / (prefix + name);
}

inline void pushWindowEvent(Uint8 which) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = which;
    SDL_PushEvent(&e);
}

inline void pushType(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

inline void pushKey(bool down, SDL_Scancode scancode, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = scancode;
    // The key code follows from the scancode through SDL's current keyboard layout.
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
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
    e.motion.state = leftHeld ? SDL_BUTTON_LMASK : 0;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions of the window: nx 0.5 in a window 200 wide is x = 100.
inline void pushFinger(Uint32 type, SDL_FingerID finger, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    SDL_PushEvent(&e);
}

}  // namespace enginetest
