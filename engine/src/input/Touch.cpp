/*
 * Converts a touch's points for listeners and keeps it aimed at something on the stage.
 * rememberAncestors records the target's parents while they are still attached, and stayOn falls
 * back on that record, so it must run first. touchWithin picks the first touch whose target lies
 * under a given object.
 */
#include "engine/input/Touch.hpp"

#include "engine/display/Container.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

Point Touch::location(const DisplayObject& space) const { return space.globalToLocal(global_); }

Point Touch::previousLocation(const DisplayObject& space) const { return space.globalToLocal(previous_); }

void Touch::rememberAncestors() {
    ancestorCount_ = 0;
    const DisplayObject* target = target_.get();
    for (DisplayObject* o = target ? target->parent() : nullptr; o && ancestorCount_ < ancestors_.size();
         o = o->parent())
        ancestors_[ancestorCount_++] = o->weak();
}

void Touch::stayOn(const Stage& stage) {
    const DisplayObject* target = target_.get();
    if (target && target->stage() == &stage) return;
    target_.reset();
    // Nearest parent first: a button taken off a panel that is still shown hands its touch to the
    // panel. With no parent left, the target stays empty.
    for (std::size_t i = 0; i < ancestorCount_; ++i) {
        DisplayObject* ancestor = ancestors_[i].get();
        if (ancestor && ancestor->stage() == &stage) {
            target_ = ancestor->weak();
            return;
        }
    }
}

const Touch* TouchEvent::touchWithin(const DisplayObject& object) const {
    for (const Touch& t : *touches_) {
        const DisplayObject* target = t.target();
        if (target && object.isAncestorOf(*target)) return &t;
    }
    return nullptr;
}

}  // namespace engine
