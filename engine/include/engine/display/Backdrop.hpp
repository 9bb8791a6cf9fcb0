#pragma once

#include <cstdint>
#include <memory>

#include "engine/Signal.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

class RenderTarget;
class Stage;

// Where a still backdrop ends. Everything its display draws before this object (what lies
// beneath it: the paused level under an overlay screen, the veil over the level) is drawn once
// into a picture, which is then drawn in its stead, as one plain copy, at each frame; what comes
// after it is drawn as usual. The picture is drawn again at the next frame whenever what lies
// beneath would draw otherwise (anything of it moved, changed, came or went), after the device
// lost its textures and when the display's size changes.
//
// It draws nothing itself and takes no touches. One works per stage: the last one put on it.
class Backdrop : public DisplayObject {
public:
    Backdrop();
    ~Backdrop() override;

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(Point) override { return nullptr; }
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;

    // How many times the picture was drawn, for tests.
    int picturesTaken() const { return picturesTaken_; }

private:
    friend class Display;
    friend class Stage;
    void joinStage();
    void leaveStage();

    WeakRef<DisplayObject> stage_;
    ScopedConnection added_;
    ScopedConnection removed_;
    std::shared_ptr<RenderTarget> picture_;
    std::uint64_t fingerprint_ = 0;
    bool pictureGood_ = false;
    int picturesTaken_ = 0;
};

}  // namespace engine
