/*
 * Turns pointer input into touch events that bubble from the object hit up through its parents. A
 * finger keeps the target found when it began; the mouse shares one id between hovering and
 * pressing, and hovering_ tells the two apart. The list of touches outlives each event, so before
 * reporting, targets that left the stage are swapped for an ancestor still on it. Listeners run
 * inside dispatch and may call back in, so state is looked up again after it.
 */
#include "engine/input/TouchProcessor.hpp"

#include <algorithm>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Stage.hpp"

namespace engine {

TouchProcessor::TouchProcessor(Stage& stage) : stage_(stage) {
    // Starting room for 8 touches and a chain 32 objects deep; both vectors still grow past that.
    touches_.reserve(8);
    chain_.reserve(32);
}

int TouchProcessor::indexOf(int id) const {
    for (std::size_t i = 0; i < touches_.size(); ++i)
        if (touches_[i].id() == id) return static_cast<int>(i);
    return -1;
}

DisplayObject* TouchProcessor::hitTest(Point stagePoint) const { return stage_.hitTest(stagePoint); }

void TouchProcessor::keepOnStage() {
    for (Touch& touch : touches_) touch.stayOn(stage_);
}

void TouchProcessor::begin(int id, Point stagePoint) {
    keepOnStage();
    DisplayObject* target = hitTest(stagePoint);
    WeakRef<DisplayObject> ref = target ? target->weak() : WeakRef<DisplayObject>();
    const int at = indexOf(id);
    std::size_t index;
    if (at >= 0) {
        // The mouse's hover touch (or a finger whose end was lost) starts again in place.
        index = static_cast<std::size_t>(at);
        touches_[index] = Touch(id, TouchPhase::Began, stagePoint, std::move(ref));
    } else {
        index = touches_.size();
        touches_.emplace_back(id, TouchPhase::Began, stagePoint, std::move(ref));
    }
    // Must follow the new target being stored, and precede the dispatch, whose listeners may
    // detach that target from its parents.
    touches_[index].rememberAncestors();
    // From here the mouse's touch counts as held: move and end accept it, and hover leaves it
    // alone.
    if (id == kMouseId) hovering_ = false;
    dispatch(index, target);
}

void TouchProcessor::move(int id, Point stagePoint) {
    const int at = indexOf(id);
    if (at < 0) return;
    // With no button held, the mouse's travel is reported by hover instead.
    if (id == kMouseId && hovering_) return;
    keepOnStage();
    Touch& touch = touches_[static_cast<std::size_t>(at)];
    touch.moveTo(stagePoint);
    touch.setPhase(TouchPhase::Moved);
    dispatch(static_cast<std::size_t>(at), touch.target());
}

void TouchProcessor::end(int id, Point stagePoint) {
    const int at = indexOf(id);
    if (at < 0) return;
    if (id == kMouseId && hovering_) return;
    keepOnStage();
    Touch& touch = touches_[static_cast<std::size_t>(at)];
    if (touch.global() != stagePoint) touch.moveTo(stagePoint);
    touch.setPhase(TouchPhase::Ended);
    dispatch(static_cast<std::size_t>(at), touch.target());
    // Removal goes by phase as well as id, so a touch that a listener began again under this id
    // during the dispatch is kept.
    removeEnded(id);
}

void TouchProcessor::hover(Point stagePoint) {
    keepOnStage();
    DisplayObject* target = hitTest(stagePoint);
    const int at = indexOf(kMouseId);
    if (at >= 0 && !hovering_) return;  // the button is held: that is a touch, not a hover
    std::size_t index;
    DisplayObject* previous = nullptr;
    if (at >= 0) {
        index = static_cast<std::size_t>(at);
        previous = touches_[index].target();
        touches_[index] =
            Touch(kMouseId, TouchPhase::Hover, stagePoint, target ? target->weak() : WeakRef<DisplayObject>());
    } else {
        index = touches_.size();
        touches_.emplace_back(kMouseId, TouchPhase::Hover, stagePoint,
                              target ? target->weak() : WeakRef<DisplayObject>());
    }
    // The object the pointer left hears of it too: its event no longer holds a touch within it.
    hovering_ = true;
    // Going from A to B, A is told first, with the touch already aimed at B, and then B. Staying
    // on A gives one dispatch.
    if (previous && previous != target) dispatch(index, previous);
    dispatch(index, target);
}

void TouchProcessor::hoverOut() {
    const int at = indexOf(kMouseId);
    if (at < 0 || !hovering_) return;
    const std::size_t index = static_cast<std::size_t>(at);
    DisplayObject* previous = touches_[index].target();
    const Point where = touches_[index].global();
    // The target is emptied before the old object is told, so its listeners find no touch within
    // it.
    touches_[index] = Touch(kMouseId, TouchPhase::Hover, where, {});
    if (previous) dispatch(index, previous);
    // Looked up again because a listener may have changed the list. If it pressed the mouse,
    // hovering_ is now false and the new touch stays.
    const int still = indexOf(kMouseId);
    if (still >= 0 && hovering_) touches_.erase(touches_.begin() + still);
    hovering_ = false;
}

void TouchProcessor::cancelAll() {
    // Listeners see every touch they were given end, even when the display stops mid-gesture.
    while (!touches_.empty()) {
        keepOnStage();
        Touch& touch = touches_.front();
        // Copied now, since a listener may change touches_ and leave the reference dangling.
        const int id = touch.id();
        // A hover has no press to end; hoverOut tells the object under the pointer and drops the
        // entry, so the loop still advances.
        if (id == kMouseId && hovering_) {
            hoverOut();
            continue;
        }
        touch.setPhase(TouchPhase::Ended);
        dispatch(0, touch.target());
        removeEnded(id);
        const int left = indexOf(id);
        if (left >= 0) touches_.erase(touches_.begin() + left);  // a listener began it again
    }
}

void TouchProcessor::removeEnded(int id) {
    std::erase_if(touches_, [id](const Touch& t) { return t.id() == id && t.phase() == TouchPhase::Ended; });
}

void TouchProcessor::dispatch(std::size_t changed, DisplayObject* target) {
    // An event carries all touches, so only the changed one may show a fresh phase: with three
    // touches and changed at 1, touches 0 and 2 become Stationary. This happens even when no
    // target is there to hear.
    for (std::size_t i = 0; i < touches_.size(); ++i)
        if (i != changed) touches_[i].setPhase(TouchPhase::Stationary);
    if (!target) return;

    // A listener may start another dispatch; it then gets its own chain.
    std::vector<WeakRef<DisplayObject>> nested;
    std::vector<WeakRef<DisplayObject>>& chain = depth_ == 0 ? chain_ : nested;
    chain.clear();
    // The path is fixed before any listener runs, so reparenting during the event does not alter
    // who hears it. Weak references let destroyed objects be skipped.
    for (DisplayObject* o = target; o; o = o->parent()) chain.push_back(o->weak());

    ++depth_;
    TouchEvent event(touches_);
    for (const WeakRef<DisplayObject>& ref : chain) {
        DisplayObject* object = ref.get();
        if (!object) continue;  // destroyed by an earlier listener
        event.setCurrentTarget(object);
        object->onTouch.emit(event);
        if (event.propagationStopped()) break;
    }
    --depth_;
    if (depth_ == 0) chain_.clear();
}

}  // namespace engine
