/*
 * Detaches its backdrop when destroyed, and answers touches within the stage's own rectangle.
 */
#include "engine/display/Stage.hpp"

#include "engine/display/Backdrop.hpp"

namespace engine {

Stage::~Stage() {
    if (backdrop_) {
        backdrop_->stage_.reset();
        backdrop_->pictureGood_ = false;
    }
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rect{0, 0, stageWidth_, stageHeight_}.contains(local)) return nullptr;
    DisplayObject* hit = Container::hitTest(local);
    // A touch that hits no child lands on the stage itself.
    return hit ? hit : this;
}

}  // namespace engine
