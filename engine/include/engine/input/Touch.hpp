#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/WeakRef.hpp"
#include "engine/display/Geometry.hpp"

namespace engine {

class DisplayObject;
class Stage;

enum class TouchPhase { Hover, Began, Moved, Stationary, Ended };

// One finger (or the mouse) as the display last saw it. Positions are in stage units.
class Touch {
public:
    Touch() = default;
    Touch(int id, TouchPhase phase, Point global, WeakRef<DisplayObject> target)
        : id_(id), phase_(phase), global_(global), previous_(global), target_(std::move(target)) {}

    int id() const { return id_; }
    TouchPhase phase() const { return phase_; }
    void setPhase(TouchPhase p) { phase_ = p; }
    Point global() const { return global_; }
    Point previousGlobal() const { return previous_; }
    void moveTo(Point p) {
        previous_ = global_;
        global_ = p;
    }
    // The object under the point where the touch began or, once that object has left the stage
    // (removed or destroyed), the nearest of its ancestors at the start still on it (see
    // stayOn); null when none is left.
    DisplayObject* target() const { return target_.get(); }
    // Remembers the target's ancestors as they stand, nearest first; the touch processor does it
    // when the touch begins.
    void rememberAncestors();
    // Keeps the touch on the stage: a target that has left it gives way to the nearest
    // remembered ancestor still on it, so the rest of a gesture reaches what it began in.
    void stayOn(const Stage& stage);
    // The current position in the space of the given object.
    Point location(const DisplayObject& space) const;
    Point previousLocation(const DisplayObject& space) const;

private:
    // Deeper trees keep their nearest ancestors: the ones a gesture falls back on first.
    static constexpr std::size_t kRememberedAncestors = 16;

    int id_ = 0;
    TouchPhase phase_ = TouchPhase::Hover;
    Point global_;
    Point previous_;
    WeakRef<DisplayObject> target_;
    // Held in place: a touch that begins allocates nothing.
    std::array<WeakRef<DisplayObject>, kRememberedAncestors> ancestors_;
    std::size_t ancestorCount_ = 0;
};

// One change of the touches on the display: every current touch, the changed one with its
// new phase and the others stationary, in the order they started.
class TouchEvent {
public:
    explicit TouchEvent(const std::vector<Touch>& touches) : touches_(&touches) {}
    const std::vector<Touch>& touches() const { return *touches_; }
    // The first touch whose target lies within the object, or null.
    const Touch* touchWithin(const DisplayObject& object) const;
    // The object the event is being delivered to as it bubbles up.
    DisplayObject* currentTarget() const { return currentTarget_; }
    void setCurrentTarget(DisplayObject* o) { currentTarget_ = o; }
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    const std::vector<Touch>* touches_;
    DisplayObject* currentTarget_ = nullptr;
    bool stopped_ = false;
};

}  // namespace engine
