#pragma once

#include <filesystem>
#include <string>

#include "engine/Key.hpp"
#include "engine/Runtime.hpp"

namespace engine {
class Texture;
}

// The engine's test helpers, shared with the game's tests: they reach SDL so the tests need not.
namespace enginetest {

// A small hidden window on SDL's dummy driver; pictures decoded in the background arrive at the
// next frame.
engine::RuntimeOptions headless(int width = 200, int height = 300);

// A scratch folder of the running test's own: tests run side by side in separate processes.
std::filesystem::path scratchFolder(const std::filesystem::path& under = {}, const std::string& prefix = "engine-");

// Events as a device sends them, handled at the runtime's next step.
void pushKey(bool down, engine::Key key, bool repeat = false);
void pushBackground();   // the application goes to the background
void pushForeground();   // and comes back
void pushDeviceReset();  // the renderer lost its textures
void pushQuit();         // the window is closed

// Who the GPU texture behind a texture is, to tell one made again from the one it replaced.
const void* gpuTexture(const engine::Texture& texture);

// Whether the system's screen saver may start (a runtime keeping the device awake stops it).
bool screenSaverEnabled();
void enableScreenSaver();

}  // namespace enginetest
