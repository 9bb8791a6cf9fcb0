/*
 * Shows a stage in a rectangle of the window: it creates the root object once a context is there,
 * draws each frame, and turns SDL pointer events into touches in stage coordinates. Frame signals,
 * drawing and input are all held back until start() has been called and the context is ready. The
 * viewport and the stage size together define the mapping, so both are kept positive because each
 * serves as a divisor. A still backdrop, if the stage has one, lets render() reuse a stored
 * picture while nothing beneath it changes.
 */
#include "engine/display/Display.hpp"

#include <SDL.h>

#include <cmath>

#include "engine/Log.hpp"
#include "engine/display/Backdrop.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Fingerprint.hpp"
#include "engine/display/RenderTarget.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/platform/Runtime.hpp"

namespace engine {

namespace {
bool validSize(double w, double h) { return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0; }

// What the containers down to the marker draw before it, and their own place and look.
void fingerprintBeneath(const Container& container, const DisplayObject& marker, Fingerprint& f) {
    // The qualified call adds only the container's own values. Container's override would also
    // take in the children drawn after the marker.
    container.DisplayObject::fingerprint(f);
    for (std::size_t i = 0; i < container.numChildren(); ++i) {
        const DisplayObject& child = container.childAt(i);
        // Given children A, B, marker and C, only A and B count, so a change to C does not force a
        // new picture.
        if (&child == &marker) return;
        // The marker is somewhere inside this child, so the walk goes down into it and then stops:
        // later siblings are drawn after the marker.
        if (child.isAncestorOf(marker)) {
            if (const auto* inner = dynamic_cast<const Container*>(&child)) fingerprintBeneath(*inner, marker, f);
            return;
        }
        child.fingerprint(f);
    }
}

// Visible and not transparent, itself and every container above it: the drawing comes to it.
bool drawnAllTheWay(const DisplayObject& object) {
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (!o->visible() || !(o->alpha() > 0)) return false;
    return true;
}

// Finger ids are 64-bit and never negative on the platforms we run on; the mouse keeps -1.
int touchId(SDL_FingerID finger) { return static_cast<int>(static_cast<std::uint64_t>(finger) & 0x7fffffffu); }
}  // namespace

// The stage is built from the viewport as given, so when that has no area both the viewport and
// the stage size are replaced before the display registers with the runtime.
Display::Display(Runtime& runtime, RootFactory rootFactory, Rect viewport)
    : runtime_(&runtime),
      rootFactory_(std::move(rootFactory)),
      viewport_(viewport),
      stage_(viewport.width, viewport.height),
      touches_(stage_) {
    if (!validSize(viewport.width, viewport.height)) {
        engine::log::warningLine("Display")
            << "viewport " << viewport.width << " x " << viewport.height << " has no area; using the whole window";
        viewport_ = {0, 0, static_cast<double>(runtime.screenWidth()), static_cast<double>(runtime.screenHeight())};
        stage_.setStageSize(viewport_.width, viewport_.height);
    }
    runtime.addDisplay(*this);
}

Display::~Display() {
    if (runtime_) runtime_->removeDisplay(*this);
}

// The stage size stays as it was, so the content is stretched to the new rectangle. A size without
// area is refused because screenToStage() divides by it.
void Display::setViewport(const Rect& viewport) {
    if (!validSize(viewport.width, viewport.height)) {
        engine::log::warningLine("Display")
            << "viewport " << viewport.width << " x " << viewport.height << " ignored: it has no area";
        return;
    }
    viewport_ = viewport;
}

// A refused size leaves the old one in place; stageToScreen() divides by these values.
void Display::setStageSize(double width, double height) {
    if (!validSize(width, height)) {
        engine::log::warningLine("Display")
            << "stage size " << width << " x " << height << " ignored: it must be positive";
        return;
    }
    stage_.setStageSize(width, height);
}

void Display::start() { started_ = true; }

void Display::stop() {
    if (!started_) return;
    started_ = false;
    // Once stopped, handlePointer() ignores events, so the release of a finger still held down
    // would never arrive. Cancelling ends those touches now.
    touches_.cancelAll();
}

// With a viewport of 800 x 600 at (100, 50) and a stage of 400 x 300, window point (500, 350)
// becomes (400 * 400 / 800, 300 * 300 / 600) = (200, 150).
Point Display::screenToStage(Point screen) const {
    return {(screen.x - viewport_.x) * stage_.stageWidth() / viewport_.width,
            (screen.y - viewport_.y) * stage_.stageHeight() / viewport_.height};
}

// The scaling on the right applies first, then the translation. In the same example stage point
// (200, 150) is doubled to (400, 300) and then moved to (500, 350).
Matrix Display::stageToScreen() const {
    return Matrix::translation(viewport_.x, viewport_.y) *
           Matrix::scaling(viewport_.width / stage_.stageWidth(), viewport_.height / stage_.stageHeight());
}

// Runs again after a lost context that is being handled, but the root is made only the first time.
// The flags are set before the factory is called, so a nested call cannot make a second root, and
// a factory that returns null is not asked again.
void Display::makeContextIfPending() {
    if (!contextPending_) return;
    contextPending_ = false;
    contextReady_ = true;
    if (!rootMade_) {
        rootMade_ = true;
        if (rootFactory_) {
            if (std::unique_ptr<DisplayObject> root = rootFactory_()) {
                // The weak reference has to be taken before the move, which leaves root empty.
                root_ = root->weak();
                stage_.adoptChild(std::move(root));
            }
        }
    }
    // Emitted after the root is on the stage, so listeners can already find it there.
    onContextCreated.emit();
}

// Listeners run while contextReady_ is false. With handleLostContext_ set, the display then stays
// idle until makeContextIfPending() is called.
void Display::loseContext() {
    contextReady_ = false;
    onContextLost.emit();
    // Without handling, the display keeps drawing with the textures the renderer remade.
    if (handleLostContext_)
        contextPending_ = true;
    else
        contextReady_ = true;
}

void Display::enterFrame(double dt) {
    if (started_ && contextReady_) stage_.onEnterFrame.emit(dt);
}

// A negative stage colour means none is painted. The viewport must reach or pass all four window
// edges.
bool Display::drawsItsStageColourOver(const Rect& window) const {
    return started_ && contextReady_ && stage_.color() >= 0 && viewport_.x <= window.x && viewport_.y <= window.y &&
           viewport_.right() >= window.right() && viewport_.bottom() >= window.bottom();
}

bool Display::hidesItsViewport() const {
    return started_ && contextReady_ && stage_.hidesFirst(viewport_, stageToScreen());
}

// Returns the backdrop with a current picture, or null, in which case render() draws the stage
// without a replacement.
Backdrop* Display::stillBackdrop(Renderer& renderer) {
    Backdrop* backdrop = stage_.backdrop();
    if (!backdrop || !drawnAllTheWay(*backdrop)) return nullptr;
    const int w = static_cast<int>(viewport_.width);
    const int h = static_cast<int>(viewport_.height);
    // The viewport's position is left out on purpose: the picture is drawn from the viewport's own
    // corner, so moving the viewport does not change it.
    Fingerprint f;
    f.add(w);
    f.add(h);
    f.add(stage_.stageWidth());
    f.add(stage_.stageHeight());
    f.add(stage_.color());
    f.add(renderer.generation());
    fingerprintBeneath(stage_, *backdrop, f);
    RenderTarget* picture = backdrop->picture_.get();
    if (backdrop->pictureGood_ && backdrop->fingerprint_ == f.value() && picture && picture->sdl()) return backdrop;

    // Drawn again into a picture the size of the viewport, as the window would have it there.
    backdrop->pictureGood_ = false;
    // A target of the right size is reused, so a change in content alone does not allocate a new
    // one.
    if (!picture || !picture->sdl() || picture->width() != w || picture->height() != h) {
        backdrop->picture_ = renderer.makeTarget(w, h);
        picture = backdrop->picture_.get();
        if (!picture) return nullptr;
    }
    const auto rgb = static_cast<unsigned>(stage_.color() >= 0 ? stage_.color() : 0);
    // pictureGood_ is already false here, so leaving early makes the next frame try again even if
    // the fingerprint has not changed.
    if (!renderer.beginPicture(*picture, rgb, *backdrop)) return nullptr;
    // The extra translation cancels the viewport offset in stageToScreen(): with the viewport at
    // (100, 50), the stage's corner lands on (0, 0) of the picture.
    stage_.render(renderer, Matrix::translation(-viewport_.x, -viewport_.y) * stageToScreen(), 1.0);
    renderer.endPicture();
    backdrop->fingerprint_ = f.value();
    backdrop->pictureGood_ = true;
    ++backdrop->picturesTaken_;
    return backdrop;
}

void Display::render(Renderer& renderer, bool stageColourCleared) {
    if (!started_ || !contextReady_) return;
    // Done before any drawing to the window, because it may render the stage into the backdrop's
    // own target.
    Backdrop* backdrop = stillBackdrop(renderer);
    SDL_Renderer* sdl = renderer.sdl();
    // A backdrop's picture covers the viewport.
    if (stage_.color() >= 0 && !stageColourCleared && !backdrop && !hidesItsViewport()) {
        const auto rgb = static_cast<unsigned long>(stage_.color());
        // Without blending the fill overwrites what was there. The colour is packed as 0xRRGGBB,
        // so 0x336699 splits into 51, 102 and 153.
        SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
        const SDL_Rect box{static_cast<int>(viewport_.x), static_cast<int>(viewport_.y),
                           static_cast<int>(viewport_.width), static_cast<int>(viewport_.height)};
        SDL_RenderFillRect(sdl, &box);
    }
    renderer.setClip(&viewport_);
    if (backdrop)
        renderer.replaceUntil(*backdrop, *backdrop->picture_, static_cast<int>(viewport_.x),
                              static_cast<int>(viewport_.y));
    stage_.render(renderer, stageToScreen(), 1.0);
    renderer.endReplacing();
    // The clip is lifted again so that it does not cut off whatever is drawn next with this
    // renderer.
    renderer.setClip(nullptr);
}

void Display::handlePointer(const SDL_Event& event, int windowWidth, int windowHeight) {
    if (!started_ || !contextReady_) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // SDL also reports touches as mouse events marked SDL_TOUCH_MOUSEID. Letting them
            // through would count one finger twice, as the finger cases below handle it already.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            const Point p = screenToStage({static_cast<double>(event.button.x), static_cast<double>(event.button.y)});
            if (event.type == SDL_MOUSEBUTTONDOWN)
                touches_.begin(TouchProcessor::kMouseId, p);
            else
                touches_.end(TouchProcessor::kMouseId, p);
            break;
        }
        case SDL_MOUSEMOTION: {
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            const Point p = screenToStage({static_cast<double>(event.motion.x), static_cast<double>(event.motion.y)});
            // Motion with the left button held continues the touch begun on press; otherwise it
            // only hovers.
            if (event.motion.state & SDL_BUTTON_LMASK)
                touches_.move(TouchProcessor::kMouseId, p);
            else
                touches_.hover(p);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window, unlike the mouse: 0.25 in a
            // window 1280 wide is 320.
            const Point p = screenToStage({static_cast<double>(event.tfinger.x) * windowWidth,
                                           static_cast<double>(event.tfinger.y) * windowHeight});
            const int id = touchId(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN)
                touches_.begin(id, p);
            else if (event.type == SDL_FINGERMOTION)
                touches_.move(id, p);
            else
                touches_.end(id, p);
            break;
        }
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) touches_.hoverOut();
            break;
        default: break;
    }
}

}  // namespace engine
