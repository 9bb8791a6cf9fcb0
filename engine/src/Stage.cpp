/*
 * Answers a point inside a visible, touchable stage that hits no child with the stage itself.
 */
#include "engine/Stage.hpp"

namespace engine {

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (!Rect{0, 0, stageWidth_, stageHeight_}.contains(local)) return nullptr;
    DisplayObject* hit = Container::hitTest(local);
    return hit ? hit : this;
}

}  // namespace engine
