#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.hpp"
#include "engine/input/Keyboard.hpp"
#include "engine/platform/FrameQueue.hpp"
#include "engine/platform/FrameStats.hpp"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Display;
class PictureDecoder;
class Renderer;
class Stage;

struct RuntimeOptions {
    // The device's full-screen size in pixels; 0 picks 720 x 1280. Either is scaled down, proportions
    // kept, to fit the desktop.
    int screenWidth = 0;
    int screenHeight = 0;
    std::string applicationId;
    // Empty: the per-user preference folder of preferenceOrganisation / preferenceApplication,
    // made on first use.
    std::string saveDir;
    std::string preferenceOrganisation;
    std::string preferenceApplication;
    // Most preferred first, such as "fr-FR"; empty: the system's.
    std::vector<std::string> preferredLanguages;
    // No real display: SDL's dummy video driver, and URLs are only recorded.
    bool headless = false;
    // Sounds last their length in frame time instead of playing (runs with no real time).
    bool soundOnFrameClock = false;
    // Pictures decoding in the background are waited for at the next frame, so that a run with
    // no real time sees them arrive at the same frame on any machine (see PictureDecoder).
    bool loadsOnFrameClock = false;
    // The window's title on a desktop.
    std::string title;
};

// The application runtime on SDL2: one portrait window standing for the device's screen, the
// event pump (quit, activation, keys, touches, lost device), the frame loop that drives the GPU
// displays and its own layer of display objects in screen pixels, drawn over the displays.
// One runtime at a time; instance() is the live one.
class Runtime {
public:
    // Throws std::runtime_error when SDL cannot make the window or a renderer.
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* instance();

    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    const std::string& applicationId() const { return options_.applicationId; }
    const std::string& saveDir() const;
    const std::vector<std::string>& preferredLanguages() const { return languages_; }
    // True when nothing of the window is seen: asked for, or SDL's dummy or offscreen video driver.
    bool headless() const { return headless_; }
    // SDL's video driver, such as "x11".
    const std::string& videoDriver() const { return videoDriver_; }

    // The runtime's own display list, in screen pixels, drawn over every display. Its colour, when
    // set, fills the window around the displays' viewports; black otherwise.
    Stage& nativeStage() { return *nativeStage_; }
    Renderer& renderer() { return *renderer_; }
    // Decodes picture files off this thread; what it decodes comes back at the start of a frame,
    // after the calls put off to that frame.
    PictureDecoder& pictureDecoder() { return *pictureDecoder_; }
    bool loadsOnFrameClock() const { return options_.loadsOnFrameClock; }
    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return sdlRenderer_; }

    void quit() { running_ = false; }
    bool running() const { return running_; }
    // False between a deactivation and the next activation.
    bool active() const { return active_; }
    void keepAwake(bool on);
    // Only links of the given schemes are opened (http and https unless told otherwise);
    // headless runs record them instead.
    bool openUrl(const std::string& url, const std::vector<std::string>& schemes = {"http", "https"});
    const std::string& lastOpenedUrl() const { return lastUrl_; }

    // One frame: pumps the events, sends the per-frame event of each running display with dt
    // seconds, draws everything and presents it.
    void step(double dt);
    // Runs the call at the start of the next step, before its events; never from inside this.
    void callNextFrame(std::function<void()> call) { nextFrame_.post(std::move(call)); }
    // Real-time frames until quit().
    void run();
    // Draws the current state (displays, then the native layer) without presenting it.
    void render();
    // The whole window, letterbox bands included, as a PNG. False with a message on the log.
    [[nodiscard]] bool saveScreenshot(const std::string& path);

    // CPU time of each step, drawing included, without the wait for the screen in present.
    const FrameStats& frameStats() const { return stats_; }
    void resetFrameStats() { stats_.reset(); }

    Signal<> onActivate;
    Signal<> onDeactivate;
    // Listeners may prevent the default action (the back key quits).
    Signal<KeyboardEvent&> onKeyDown;
    Signal<KeyboardEvent&> onKeyUp;
    // After the device lost its textures and they were made again; gives how many were remade.
    Signal<int> onDeviceReset;

private:
    friend class Display;
    void addDisplay(Display& display);
    void removeDisplay(Display& display);

    void pumpEvents();
    void handle(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setActive(bool active);
    void deviceReset();
    void compactDisplays();

    RuntimeOptions options_;
    bool headless_ = false;
    std::string videoDriver_;
    bool videoStarted_ = false;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::vector<std::string> languages_;
    mutable std::string saveDir_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;
    bool vsync_ = false;
    std::unique_ptr<PictureDecoder> pictureDecoder_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Stage> nativeStage_;
    // Slots of destroyed displays are nulled while frames walk the list, then compacted.
    std::vector<Display*> displays_;
    int walking_ = 0;
    bool running_ = true;
    bool active_ = true;
    std::string lastUrl_;
    FrameStats stats_;
    FrameQueue nextFrame_;
};

}  // namespace engine
