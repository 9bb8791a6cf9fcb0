/*
 * Advances a list of timed objects in the order they were added, and owns those it creates itself.
 * Objects may remove themselves, add others or destroy the juggler while an advance runs, so
 * removal then leaves holes in the list, and owned objects that are done wait in a retired list.
 * The outermost advance closes the holes and frees the retired objects when it ends.
 */
#include "engine/animation/Juggler.hpp"

#include <algorithm>
#include <cmath>

#include "engine/animation/DelayedCall.hpp"
#include "engine/animation/Tween.hpp"

namespace engine {

namespace {
// Room for a level's worth of timed objects before the first growth.
constexpr std::size_t kInitialCapacity = 64;
}  // namespace

Juggler::Juggler() {
    objects_.reserve(kInitialCapacity);
    owned_.reserve(kInitialCapacity / 4);
    retired_.reserve(kInitialCapacity / 4);
}

Juggler::~Juggler() {
    // Tells an advanceTime still on the call stack that its members are gone.
    detail::DestructionWatch::notify(watch_);
    // Cleared first, so that the destructors of these objects do not call remove on a dying
    // juggler.
    for (Animatable* object : objects_)
        if (object) object->juggler_ = nullptr;
    objects_.clear();
    live_ = 0;
    // One by one: a destructor that reaches back into this juggler finds it consistent.
    while (!owned_.empty()) {
        std::unique_ptr<Animatable> object = std::move(owned_.back());
        owned_.pop_back();
    }
    freeRetired();
}

// Adding an object twice, or the juggler to itself, does nothing. An object sits in one juggler at
// a time: it is detached from its former one, and ownership moves along if that one owned it.
void Juggler::add(Animatable& object) {
    if (&object == this || object.juggler_ == this) return;
    if (Juggler* other = object.juggler_) {
        if (std::unique_ptr<Animatable> owned = other->detach(object)) owned_.push_back(std::move(owned));
    } else if (!retired_.empty()) {
        // An owned object that finished and is added again (say from its completion callback) lives on.
        auto it = std::find_if(retired_.begin(), retired_.end(), [&](const auto& p) { return p.get() == &object; });
        if (it != retired_.end()) {
            owned_.push_back(std::move(*it));
            retired_.erase(it);
        }
    }
    object.juggler_ = this;
    objects_.push_back(&object);
    ++live_;
}

// An owned object is retired rather than destroyed, since it is often the caller: a delayed call
// removes itself and then still runs its function.
void Juggler::remove(Animatable& object) {
    if (std::unique_ptr<Animatable> owned = detach(object)) retired_.push_back(std::move(owned));
}

// Unhooks the object and hands back its ownership, or null if it was not owned here or belongs to
// another juggler.
std::unique_ptr<Animatable> Juggler::detach(Animatable& object) {
    if (object.juggler_ != this) return nullptr;
    object.juggler_ = nullptr;
    // An object that removes itself during its advance is found at the cursor without a search.
    // The slot is compared first, as a nested advance may have moved the cursor.
    std::size_t i = cursor_;
    if (i >= objects_.size() || objects_[i] != &object)
        i = static_cast<std::size_t>(std::find(objects_.begin(), objects_.end(), &object) - objects_.begin());
    if (i < objects_.size()) {
        if (depth_ > 0) {
            // The advance in progress walks by position: leave a hole, compact afterwards.
            objects_[i] = nullptr;
            holes_ = true;
        } else {
            objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        --live_;
    }
    if (owned_.empty()) return nullptr;
    auto it = std::find_if(owned_.begin(), owned_.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == owned_.end()) return nullptr;
    // The last entry fills the gap; the order of owned_ has no meaning, since updates follow
    // objects_.
    std::unique_ptr<Animatable> owned = std::move(*it);
    *it = std::move(owned_.back());
    owned_.pop_back();
    return owned;
}

// Slots are emptied rather than erased, so an advance in progress skips the rest. Owned objects
// are retired, as one of them may be the caller.
void Juggler::purge() {
    for (Animatable*& object : objects_) {
        if (!object) continue;
        object->juggler_ = nullptr;
        object = nullptr;
    }
    if (depth_ > 0)
        holes_ = true;
    else
        objects_.clear();
    live_ = 0;
    for (auto& owned : owned_) retired_.push_back(std::move(owned));
    owned_.clear();
}

void Juggler::advanceTime(double seconds) {
    // Nothing to do for no time; an infinite or undefined step would never end some loops.
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    elapsed_ += seconds;

    detail::DestructionWatch watch(watch_);
    struct Depth {
        Juggler& juggler;
        const detail::DestructionWatch& watch;
        ~Depth() {
            // A destroyed juggler must not be touched, hence the order of the tests. A nested
            // advance leaves the cleaning to the outer one, whose positions have to stay valid.
            if (watch.destroyed() || --juggler.depth_ > 0) return;
            if (juggler.holes_) juggler.compact();
            juggler.freeRetired();
        }
    };
    ++depth_;
    Depth depth{*this, watch};

    // Objects added from here on sit past the end and wait for the next advance.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Animatable* object = objects_[i];
        if (!object) continue;
        cursor_ = i;
        object->advanceTime(seconds);
        if (watch.destroyed()) return;
    }
}

void Juggler::compact() {
    std::erase(objects_, nullptr);
    holes_ = false;
}

void Juggler::freeRetired() {
    // One at a time: freeing one may retire another.
    while (!retired_.empty()) {
        std::unique_ptr<Animatable> object = std::move(retired_.back());
        retired_.pop_back();
    }
}

// Retired objects are freed here only outside an advance, because during one they may still be on
// the call stack.
void Juggler::adopt(std::unique_ptr<Animatable> object) {
    if (depth_ == 0) freeRetired();
    Animatable& ref = *object;
    owned_.push_back(std::move(object));
    ref.juggler_ = this;
    objects_.push_back(&ref);
    ++live_;
}

// The juggler owns the result: the reference holds until the tween has been retired and freed, so
// it should not be kept past completion.
Tween& Juggler::tween(DisplayObject& target, double seconds, Transition transition) {
    auto tween = std::make_unique<Tween>(target, seconds, transition);
    Tween& ref = *tween;
    adopt(std::move(tween));
    return ref;
}

Tween& Juggler::tween(std::function<void(double)> setter, double from, double to, double seconds,
                      Transition transition) {
    auto tween = std::make_unique<Tween>(std::move(setter), from, to, seconds, transition);
    Tween& ref = *tween;
    adopt(std::move(tween));
    return ref;
}

DelayedCall& Juggler::delayCall(std::function<void()> call, double delay) {
    return repeatCall(std::move(call), delay, 1);
}

// A repeat count of 0 goes on until the call is removed.
DelayedCall& Juggler::repeatCall(std::function<void()> call, double interval, int repeatCount) {
    auto delayed = std::make_unique<DelayedCall>(std::move(call), interval, repeatCount);
    DelayedCall& ref = *delayed;
    adopt(std::move(delayed));
    return ref;
}

}  // namespace engine
