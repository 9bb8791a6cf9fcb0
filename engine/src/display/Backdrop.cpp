/*
 * An invisible marker in the display tree that tells the renderer when drawing has reached it. It
 * registers with the stage it enters and withdraws when it leaves or is destroyed; its bounds are
 * a single point.
 */
#include "engine/display/Backdrop.hpp"

#include "engine/display/Renderer.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

Backdrop::Backdrop() {
    setTouchable(false);
    added_ = onAddedToStage.connect([this] { joinStage(); });
    removed_ = onRemovedFromStage.connect([this] { leaveStage(); });
}

Backdrop::~Backdrop() { leaveStage(); }

void Backdrop::joinStage() {
    leaveStage();
    Stage* on = stage();
    if (!on) return;
    on->backdrop_ = this;
    stage_ = on->weak();
}

void Backdrop::leaveStage() {
    auto* on = static_cast<Stage*>(stage_.get());
    // A backdrop that joined later may hold the place, and must keep it.
    if (on && on->backdrop_ == this) on->backdrop_ = nullptr;
    stage_.reset();
    pictureGood_ = false;
}

Rect Backdrop::boundsIn(const DisplayObject* targetSpace) const {
    const Point corner = transformationMatrixTo(targetSpace).apply({0, 0});
    return {corner.x, corner.y, 0, 0};
}

void Backdrop::render(Renderer& renderer, const Matrix&, double) const { renderer.markerReached(*this); }

}  // namespace engine
