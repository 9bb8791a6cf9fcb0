#pragma once

#include <functional>
#include <memory>

#include "engine/Signal.hpp"
#include "engine/WeakRef.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/display/Stage.hpp"
#include "engine/input/TouchProcessor.hpp"

union SDL_Event;

namespace engine {

class Backdrop;
class DisplayObject;
class Renderer;
class Runtime;

// A GPU display: its own stage in game units, mapped onto a viewport of the window, with its
// own touches. The context is made asynchronously: onContextCreated comes at the next frame
// of the runtime, never from the constructor; the first time, the display makes its root from
// the factory and puts it on its stage just before. The display starts stopped.
class Display {
public:
    using RootFactory = std::function<std::unique_ptr<DisplayObject>()>;

    // The viewport is in screen pixels; the stage starts at the viewport's size.
    Display(Runtime& runtime, RootFactory rootFactory, Rect viewport);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Stage& stage() { return stage_; }
    const Stage& stage() const { return stage_; }
    // Null until the context exists (or if the root has been destroyed since).
    DisplayObject* root() const { return root_.get(); }
    const Rect& viewport() const { return viewport_; }
    void setViewport(const Rect& viewport);
    // Game units: the stage is stretched over the viewport on each axis.
    void setStageSize(double width, double height);

    // Kept for the game; SDL's renderer cannot change anti-aliasing per display, so it does nothing.
    void setAntiAliasing(int level) { antiAliasing_ = level; }
    int antiAliasing() const { return antiAliasing_; }
    // On: onContextCreated comes again after the device lost its textures.
    void setHandleLostContext(bool on) { handleLostContext_ = on; }
    bool handleLostContext() const { return handleLostContext_; }
    bool contextReady() const { return contextReady_; }

    // A stopped display neither sends its per-frame event, nor draws, nor takes touches.
    void start();
    void stop();
    bool isStarted() const { return started_; }

    Point screenToStage(Point screen) const;
    // Stage units to window pixels.
    Matrix stageToScreen() const;
    const TouchProcessor& touches() const { return touches_; }

    Signal<> onContextCreated;
    Signal<> onContextLost;

private:
    friend class Runtime;
    // Called by the runtime, at the points of its frame.
    void makeContextIfPending();
    void enterFrame(double dt);
    // The stage colour is filled over the viewport unless the runtime's clear already gave it.
    void render(Renderer& renderer, bool stageColourCleared = false);
    // The stage's still backdrop, its picture drawn and good for this frame; null when there is
    // none (or it is not drawn, or no picture can be made).
    Backdrop* stillBackdrop(Renderer& renderer);
    // Started, ready, with a stage colour, and a viewport covering the whole window rectangle.
    bool drawsItsStageColourOver(const Rect& window) const;
    // True when the first picture the stage draws hides all of the viewport (a level's opaque
    // background): then no fill under it would show, neither the stage colour nor a clear.
    bool hidesItsViewport() const;
    void handlePointer(const SDL_Event& event, int windowWidth, int windowHeight);
    void loseContext();
    void detachRuntime() { runtime_ = nullptr; }

    Runtime* runtime_;
    RootFactory rootFactory_;
    Rect viewport_;
    Stage stage_;
    TouchProcessor touches_;
    WeakRef<DisplayObject> root_;
    bool rootMade_ = false;
    bool contextPending_ = true;
    bool contextReady_ = false;
    bool started_ = false;
    bool handleLostContext_ = false;
    int antiAliasing_ = 0;
};

}  // namespace engine
