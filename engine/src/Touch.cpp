/*
 * Converts a touch's stored global positions into an object's local space, and finds the first
 * touch whose target lies below a given object, passing over touches without a target.
 */
#include "engine/Touch.hpp"

#include "engine/DisplayObject.hpp"

namespace engine {

Point Touch::location(const DisplayObject& space) const { return space.globalToLocal(global_); }

Point Touch::previousLocation(const DisplayObject& space) const { return space.globalToLocal(previous_); }

const Touch* TouchEvent::touchWithin(const DisplayObject& object) const {
    for (const Touch& t : *touches_) {
        const DisplayObject* target = t.target();
        if (target && object.isAncestorOf(*target)) return &t;
    }
    return nullptr;
}

}  // namespace engine
