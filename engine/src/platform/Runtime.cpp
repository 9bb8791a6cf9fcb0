#include "engine/platform/Runtime.hpp"
#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/Log.hpp"
#include "engine/Recycler.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/ImageCheck.hpp"
#include "engine/display/PictureDecoder.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Audio.hpp"

namespace engine {

namespace {
Runtime* gInstance = nullptr;

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER;
constexpr int kDefaultWidth = 720;
constexpr int kDefaultHeight = 1280;
// Room left under the usable bounds for the window's title bar.
constexpr int kTitleBarAllowance = 48;
constexpr double kLongestFrame = 0.1;

bool dummyDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "dummy") == 0;
}

// SDL falls back on its offscreen driver where no display answers: a window there is never seen.
bool windowUnseen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

std::vector<std::string> systemLanguages() {
    std::vector<std::string> codes;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return codes;
    for (const SDL_Locale* l = locales; l->language; ++l) {
        std::string code = l->language;
        if (l->country) code += std::string("-") + l->country;
        codes.push_back(std::move(code));
    }
    SDL_free(locales);
    return codes;
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const std::size_t n = std::strlen(prefix);
    return text.size() > n && SDL_strncasecmp(text.c_str(), prefix, n) == 0;
}
}  // namespace

Runtime* Runtime::instance() { return gInstance; }

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    if (gInstance) throw std::logic_error("Runtime: only one runtime may exist at a time");

#if defined(__GLIBC__)
    // Pictures are megabytes that come and go. glibc maps a large block apart, but once one is
    // freed it raises that threshold to its size and keeps later pictures in its heap, which it
    // seldom gives back: a fixed threshold keeps every picture mapped apart, its memory returned
    // to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif

    // Touches come as touches and the mouse as the mouse: no synthetic events either way.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // The stage is stretched onto the viewport; smooth scaling looks better than nearest pixels.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // The memory of the small objects that come and go while a game runs, made once ahead
    // (about a megabyte): the first of a kind made in play finds it ready, however many of
    // its size are alive then.
    Recycler::reserve(32);
    if (options_.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(kSubsystems) != 0)
        throw std::runtime_error(std::string("Runtime: SDL could not start: ") + SDL_GetError());
    videoStarted_ = true;
    headless_ = options_.headless || windowUnseen();
    if (const char* driver = SDL_GetCurrentVideoDriver()) videoDriver_ = driver;
    Audio::useFrameClock(options_.soundOnFrameClock);

    // A missing or non-positive size means the default device screen. Whichever it is, a window
    // is scaled down, proportions kept, until it fits the desktop under its title bar.
    screenWidth_ = options_.screenWidth;
    screenHeight_ = options_.screenHeight;
    if (screenWidth_ <= 0 || screenHeight_ <= 0) {
        screenWidth_ = kDefaultWidth;
        screenHeight_ = kDefaultHeight;
    }
    SDL_Rect usable;
    if (!headless_ && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        const double room = std::max(1, usable.h - kTitleBarAllowance);
        const double f = std::min({1.0, usable.w / double(screenWidth_), room / double(screenHeight_)});
        screenWidth_ = std::max(1, static_cast<int>(screenWidth_ * f));
        screenHeight_ = std::max(1, static_cast<int>(screenHeight_ * f));
    }

    languages_ = options_.preferredLanguages.empty() ? systemLanguages() : options_.preferredLanguages;
    saveDir_ = options_.saveDir;

    const Uint32 windowFlags = headless_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, screenWidth_,
                               screenHeight_, windowFlags);
    if (!window_) {
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error("Runtime: no window: " + error);
    }
    // The dummy driver has no GPU: draw in software straight onto the window's surface.
    if (!dummyDriver())
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!sdlRenderer_) sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!sdlRenderer_) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(kSubsystems);
        throw std::runtime_error("Runtime: no renderer: " + error);
    }
    SDL_RendererInfo info;
    // The software renderer claims vsync yet presents at once, so only a GPU renderer's counts.
    if (SDL_GetRendererInfo(sdlRenderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0;
        // No picture is decoded that this renderer could not take as a texture.
        ImageCheck::setLargestSize(info.max_texture_width, info.max_texture_height);
    }

    renderer_ = std::make_unique<Renderer>(sdlRenderer_);
    pictureDecoder_ = std::make_unique<PictureDecoder>();
    nativeStage_ = std::make_unique<Stage>(screenWidth_, screenHeight_);
    displays_.reserve(4);
    gInstance = this;
}

Runtime::~Runtime() {
    Audio::useFrameClock(false);
    // Put-off calls may hold objects that hold textures; so may the pictures being decoded.
    nextFrame_.clear();
    pictureDecoder_.reset();
    for (Display* d : displays_)
        if (d) d->detachRuntime();
    displays_.clear();
    // The native layer's objects may hold textures: they go before the renderer.
    nativeStage_.reset();
    renderer_.reset();
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(kSubsystems);
    if (options_.headless) {
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (gInstance == this) gInstance = nullptr;
}

const std::string& Runtime::saveDir() const {
    if (saveDir_.empty()) {
        if (options_.preferenceApplication.empty()) {
            engine::log::warning("Runtime", "no folder for saved data: the application gave no preference folder name");
        } else if (char* path = SDL_GetPrefPath(options_.preferenceOrganisation.c_str(),
                                                options_.preferenceApplication.c_str())) {
            saveDir_ = path;
            SDL_free(path);
        } else {
            engine::log::warningLine("Runtime") << "no folder for saved data: " << SDL_GetError();
        }
    }
    return saveDir_;
}

void Runtime::keepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool Runtime::openUrl(const std::string& url, const std::vector<std::string>& schemes) {
    bool allowed = false;
    for (const std::string& scheme : schemes) {
        if (!startsWithNoCase(url, (scheme + ":").c_str())) continue;
        std::string_view rest = std::string_view(url).substr(scheme.size() + 1);
        if (rest.substr(0, 2) == "//") rest.remove_prefix(2);
        allowed = allowed || !rest.empty();  // a scheme with nothing to open is no link
    }
    if (!allowed) {
        log::warningLine("Runtime") << "refused to open \"" << url << "\": not a scheme this game opens";
        return false;
    }
    lastUrl_ = url;
    if (headless_) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        engine::log::warningLine("Runtime") << "could not open \"" << url << "\": " << SDL_GetError();
        return false;
    }
    return true;
}

void Runtime::addDisplay(Display& display) { displays_.push_back(&display); }

void Runtime::removeDisplay(Display& display) {
    auto it = std::find(displays_.begin(), displays_.end(), &display);
    if (it == displays_.end()) return;
    if (walking_ > 0)
        *it = nullptr;
    else
        displays_.erase(it);
}

void Runtime::compactDisplays() {
    if (walking_ == 0) std::erase(displays_, nullptr);
}

void Runtime::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
        onActivate.emit();
    else
        onDeactivate.emit();
}

void Runtime::deviceReset() {
    const int rebuilt = renderer_->rebuildTextures();
    ++walking_;
    for (std::size_t i = 0; i < displays_.size(); ++i)
        if (Display* d = displays_[i]) d->loseContext();
    --walking_;
    compactDisplays();
    onDeviceReset.emit(rebuilt);
}

void Runtime::handleKey(const SDL_Event& event) {
    // Held keys repeat on desktops; a device's back key does not, so repeats are dropped.
    if (event.key.repeat) return;
    const bool down = event.type == SDL_KEYDOWN;
    // Some devices report their back key by its key code alone.
    const Key which = event.key.keysym.sym == SDLK_AC_BACK ? Key::Back : static_cast<Key>(event.key.keysym.scancode);
    // Letter key codes are the lower-case characters themselves, as the layout places them.
    const SDL_Keycode sym = event.key.keysym.sym;
    const char letter = sym >= 'a' && sym <= 'z' ? static_cast<char>(sym) : '\0';
    KeyboardEvent key(down ? KeyboardEvent::Type::Down : KeyboardEvent::Type::Up, which, letter);
    (down ? onKeyDown : onKeyUp).emit(key);
    if (down && !key.isDefaultPrevented() && key.isBack()) quit();
}

void Runtime::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: quit(); return;
        case SDL_APP_WILLENTERBACKGROUND: setActive(false); return;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true); return;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET: deviceReset(); return;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handleKey(event); return;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) setActive(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) setActive(true);
            if (event.window.event != SDL_WINDOWEVENT_LEAVE) return;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: break;
        default: return;
    }
    ++walking_;
    for (std::size_t i = 0; i < displays_.size(); ++i)
        if (Display* d = displays_[i]) d->handlePointer(event, screenWidth_, screenHeight_);
    --walking_;
    compactDisplays();
}

void Runtime::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event);
}

void Runtime::render() {
    // Each pixel of the window is cleared once a frame: in the colour of a display whose stage
    // colour covers the whole window (which then has nothing to fill), else in the runtime's own
    // stage colour (black when it has none), which shows in the letterbox bands; around a display
    // that fills its own viewport, only those bands.
    int windowW = 0;
    int windowH = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &windowW, &windowH);
    const Rect window{0, 0, double(windowW), double(windowH)};
    const Display* fillsTheWindow = nullptr;
    const Display* fillsItsViewport = nullptr;
    // Only the first display that draws can stand for the clear: a later one's fill covers what
    // the earlier ones drew.
    for (const Display* d : displays_) {
        if (!d || !d->isStarted() || !d->contextReady()) continue;
        const Rect& v = d->viewport();
        if (d->drawsItsStageColourOver(window))
            fillsTheWindow = d;
        else if (d->stage().color() >= 0 && v.x >= 0 && v.y >= 0 && v.right() <= window.width &&
                 v.bottom() <= window.height)
            fillsItsViewport = d;
        break;
    }
    const long around = nativeStage_->color() >= 0 ? nativeStage_->color() : 0;
    const auto rgb = static_cast<unsigned long>(fillsTheWindow ? fillsTheWindow->stage().color() : around);
    renderer_->beginFrame();
    SDL_SetRenderDrawBlendMode(sdlRenderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdlRenderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
    if (fillsItsViewport) {
        const Rect& v = fillsItsViewport->viewport();
        const int left = static_cast<int>(v.x);
        const int top = static_cast<int>(v.y);
        const int right = static_cast<int>(v.right());
        const int bottom = static_cast<int>(v.bottom());
        const SDL_Rect bands[4] = {{0, 0, windowW, top},
                                   {0, bottom, windowW, windowH - bottom},
                                   {0, top, left, bottom - top},
                                   {right, top, windowW - right, bottom - top}};
        for (const SDL_Rect& band : bands)
            if (band.w > 0 && band.h > 0) SDL_RenderFillRect(sdlRenderer_, &band);
    } else if (!fillsTheWindow || !fillsTheWindow->hidesItsViewport()) {
        // Under a level's opaque background a clear would never show: on a large screen it is
        // a good part of the frame's memory traffic.
        SDL_RenderClear(sdlRenderer_);
    }
    ++walking_;
    for (std::size_t i = 0; i < displays_.size(); ++i)
        if (Display* d = displays_[i]) d->render(*renderer_, d == fillsTheWindow);
    --walking_;
    compactDisplays();
    nativeStage_->render(*renderer_, Matrix::identity(), 1.0);
}

void Runtime::step(double dt) {
    const Uint64 begin = SDL_GetPerformanceCounter();
    // Sounds that ended on the mixer's thread are reported here, on the game's, before any game code.
    Audio::pump(dt);
    // Work put off by the last frame (loads arriving, for one) runs next, then the pictures
    // decoded since.
    nextFrame_.drain();
    pictureDecoder_->deliver(options_.loadsOnFrameClock);
    // Contexts asked for since the last frame come first, so this frame's input already finds them.
    ++walking_;
    for (std::size_t i = 0; i < displays_.size(); ++i)
        if (Display* d = displays_[i]) d->makeContextIfPending();
    --walking_;
    compactDisplays();
    pumpEvents();
    ++walking_;
    nativeStage_->onEnterFrame.emit(dt);
    for (std::size_t i = 0; i < displays_.size(); ++i)
        if (Display* d = displays_[i]) d->enterFrame(dt);
    --walking_;
    compactDisplays();
    render();
    // SDL queues draw calls until present; flushing here counts the drawing but not the vsync wait.
    SDL_RenderFlush(sdlRenderer_);
    const Uint64 end = SDL_GetPerformanceCounter();
    stats_.record(static_cast<double>(end - begin) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency()));
    SDL_RenderPresent(sdlRenderer_);
}

void Runtime::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (running_) {
        const Uint64 now = SDL_GetPerformanceCounter();
        // A long stall (a breakpoint, a dragged window) is not replayed as one huge step.
        const double dt = std::min(kLongestFrame, static_cast<double>(now - last) / frequency);
        last = now;
        step(dt);
        if (!vsync_) {
            // Without vsync, present returns at once: hold the loop near 60 frames a second.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
        }
    }
}

bool Runtime::saveScreenshot(const std::string& path) {
    render();
    int w = 0;
    int h = 0;
    if (SDL_GetRendererOutputSize(sdlRenderer_, &w, &h) != 0) {
        engine::log::errorLine("Runtime") << "no screenshot: " << SDL_GetError();
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        engine::log::errorLine("Runtime") << "no screenshot: " << SDL_GetError();
        return false;
    }
    bool ok =
        SDL_RenderReadPixels(sdlRenderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
    if (!ok) engine::log::errorLine("Runtime") << "could not read the window's pixels: " << SDL_GetError();
    if (ok && IMG_SavePNG(surface, path.c_str()) != 0) {
        engine::log::errorLine("Runtime") << "could not write \"" << path << "\": " << IMG_GetError();
        ok = false;
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
