/*
 * Lets tests run the engine without a screen or a user: start options, a scratch path for each
 * test, and SDL events as a device would send them. The push functions only put events on SDL's
 * queue, so a test sees their effect once the runtime has stepped.
 */
#include "HeadlessRuntime.hpp"

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/display/Texture.hpp"

namespace enginetest {

engine::RuntimeOptions headless(int width, int height) {
    engine::RuntimeOptions options;
    options.screenWidth = width;
    options.screenHeight = height;
    options.applicationId = "test.app";
    options.saveDir = "/tmp/engine-tests-unused";
    options.preferredLanguages = {"fr-FR", "en"};
    options.headless = true;
    // Tests step frames with no real time: a picture asked for arrives at the next one.
    options.loadsOnFrameClock = true;
    return options;
}

// Only works out the path; creating the folder is left to the caller. Outside a running test there
// is no test info, and a fixed name stands in.
std::filesystem::path scratchFolder(const std::filesystem::path& under, const std::string& prefix) {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "outside-a-test";
    // Parameterized tests have slashes in their names, which would make nested folders:
    // "Sizes/Foo.Bar/0" becomes "Sizes_Foo.Bar_0".
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id too: two checkouts may run the same test on one machine at the same time.
    return std::filesystem::temp_directory_path() / under / (prefix + name + "." + std::to_string(getpid()));
}

namespace {
void pushType(Uint32 type) {
    // Fields not set below stay zero. SDL copies the event into its queue, so a local one is
    // enough.
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}
}  // namespace

void pushKey(bool down, engine::Key key, bool repeat) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    // The cast relies on engine::Key having the same numbers as SDL's scancodes; the key symbol
    // then follows from the current layout.
    e.key.keysym.scancode = static_cast<SDL_Scancode>(key);
    e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
    SDL_PushEvent(&e);
}

void pushBackground() { pushType(SDL_APP_WILLENTERBACKGROUND); }
void pushForeground() { pushType(SDL_APP_DIDENTERFOREGROUND); }
void pushDeviceReset() { pushType(SDL_RENDER_DEVICE_RESET); }
void pushQuit() { pushType(SDL_QUIT); }

void pushFingerAt(Finger phase, int finger, double x, double y) {
    const engine::Runtime* runtime = engine::Runtime::instance();
    // Without a live runtime or a screen size there is nothing to divide by, and no event is sent.
    if (!runtime || runtime->screenWidth() <= 0 || runtime->screenHeight() <= 0) return;
    SDL_Event e{};
    e.type = phase == Finger::Down ? SDL_FINGERDOWN : phase == Finger::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window: x 50 on a screen 200 wide is sent as
    // 0.25.
    e.tfinger.x = static_cast<float>(x / runtime->screenWidth());
    e.tfinger.y = static_cast<float>(y / runtime->screenHeight());
    SDL_PushEvent(&e);
}

// For comparing identity only; null when the texture has no source.
const void* gpuTexture(const engine::Texture& texture) { return texture.source() ? texture.source()->sdl() : nullptr; }

bool screenSaverEnabled() { return SDL_IsScreenSaverEnabled(); }
void enableScreenSaver() { SDL_EnableScreenSaver(); }

}  // namespace enginetest
