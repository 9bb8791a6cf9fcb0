#pragma once

#include <vector>

#include "engine/WeakRef.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/input/Touch.hpp"

namespace engine {

class DisplayObject;
class Stage;

// Turns fingers and the mouse, given in stage units, into touch events on a stage. A touch
// keeps the target it began on until it ends, wherever it moves; each change sends one event
// that holds every current touch (the changed one with its new phase, the others stationary),
// bubbling from the target up through its parents until a listener stops it. A target that
// leaves the stage mid-touch hands the rest of the touch to the nearest of its ancestors still
// there, so a container that heard the touch begin also hears it move and end.
class TouchProcessor {
public:
    // Id of the mouse pointer; fingers have ids of zero or more.
    static constexpr int kMouseId = -1;

    explicit TouchProcessor(Stage& stage);
    TouchProcessor(const TouchProcessor&) = delete;
    TouchProcessor& operator=(const TouchProcessor&) = delete;

    void begin(int id, Point stagePoint);
    // Ignored for an id that has not begun.
    void move(int id, Point stagePoint);
    void end(int id, Point stagePoint);
    // The pointer moved with no button: a hover touch over whatever lies under it.
    void hover(Point stagePoint);
    // The pointer left the display: the object it hovered hears of it, and the hover touch goes.
    void hoverOut();
    // Every touch in progress ends where it is (the display stops or loses the pointer).
    void cancelAll();

    const std::vector<Touch>& touches() const { return touches_; }

private:
    int indexOf(int id) const;
    // Every touch whose target left the stage falls back on an ancestor still on it.
    void keepOnStage();
    DisplayObject* hitTest(Point stagePoint) const;
    // Sends the touches, with only touches_[changed] keeping its phase, to target and its parents.
    void dispatch(std::size_t changed, DisplayObject* target);
    void removeEnded(int id);

    Stage& stage_;
    std::vector<Touch> touches_;
    std::vector<WeakRef<DisplayObject>> chain_;  // reused by every dispatch
    int depth_ = 0;
    bool hovering_ = false;  // the mouse's touch is a hover, not a press
};

}  // namespace engine
