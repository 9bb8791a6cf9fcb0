#pragma once

#include <filesystem>
#include <string>

#include "engine/input/Key.hpp"
#include "engine/platform/Runtime.hpp"

namespace engine {
class Texture;
}

// The engine's test helpers, shared with the game's tests: they reach SDL so the tests need not.
namespace enginetest {

// A small hidden window on SDL's dummy driver; pictures decoded in the background arrive at the
// next frame.
engine::RuntimeOptions headless(int width = 200, int height = 300);

// A scratch folder of the running test's own: tests run side by side in separate processes, and
// the same test may run in two checkouts at once.
std::filesystem::path scratchFolder(const std::filesystem::path& under = {}, const std::string& prefix = "engine-");

// Events as a device sends them, handled at the runtime's next step.
void pushKey(bool down, engine::Key key, bool repeat = false);
void pushBackground();   // the application goes to the background
void pushForeground();   // and comes back
void pushDeviceReset();  // the renderer lost its textures
void pushQuit();         // the window is closed
// A finger on the live runtime's screen, at a point in window pixels; fingers have ids of their
// own, so several can be down at once, beside the mouse.
enum class Finger { Down, Move, Up };
void pushFingerAt(Finger phase, int finger, double x, double y);

// Who the GPU texture behind a texture is, to tell one made again from the one it replaced.
const void* gpuTexture(const engine::Texture& texture);

// Whether the system's screen saver may start (a runtime keeping the device awake stops it).
bool screenSaverEnabled();
void enableScreenSaver();

}  // namespace enginetest
