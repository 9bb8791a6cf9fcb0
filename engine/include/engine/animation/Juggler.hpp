#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Animatable.hpp"
#include "engine/animation/Transitions.hpp"

namespace engine {

class DisplayObject;
class Tween;
class DelayedCall;

namespace detail {
// Lets a method that runs callbacks learn whether one of them destroyed its object. The object
// holds the innermost watch of its running calls; its destructor marks every one of them.
class DestructionWatch {
public:
// GCC 12 takes the link to a watch on the stack for a dangling pointer; the destructor unlinks it.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
#endif
    explicit DestructionWatch(DestructionWatch*& head) : head_(head), outer_(head) { head = this; }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif
    ~DestructionWatch() {
        if (!destroyed_) head_ = outer_;
    }
    DestructionWatch(const DestructionWatch&) = delete;
    DestructionWatch& operator=(const DestructionWatch&) = delete;

    bool destroyed() const { return destroyed_; }
    // Called by the watched object's destructor.
    static void notify(DestructionWatch* head) {
        for (DestructionWatch* w = head; w; w = w->outer_) w->destroyed_ = true;
    }

private:
    DestructionWatch*& head_;
    DestructionWatch* outer_;
    bool destroyed_ = false;
};
}  // namespace detail

// Advances a list of animatables, in the order they were added. It is an animatable itself, so
// jugglers nest.
//
// During an advance: an object removed is not advanced afterwards; an object added is first
// advanced by the next advance. Anything may be added, removed, purged or even destroyed (the
// juggler included) from inside an object's advance or callback.
//
// The juggler can own objects it makes (tween(), delayCall(), repeatCall()): they are freed once
// they finish or are removed, after the advance that ran their last callback. Hold the returned
// reference only until then. Objects added with add() are borrowed and may be reused by their owner.
class Juggler : public Animatable {
public:
    Juggler();
    ~Juggler() override;

    // Borrowed: the caller keeps it alive (it leaves the juggler by itself when destroyed).
    // Adding an object already here does nothing; one on another juggler moves here.
    void add(Animatable& object);
    void remove(Animatable& object);
    bool contains(const Animatable& object) const { return object.juggler() == this; }
    // Removes every object.
    void purge();
    // Number of objects currently on the juggler.
    std::size_t size() const { return live_; }

    // Seconds advanced since creation.
    double elapsedTime() const { return elapsed_; }
    void advanceTime(double seconds) override;

    // Owned helpers, already added to this juggler.
    Tween& tween(DisplayObject& target, double seconds, Transition transition = transitions::linear);
    Tween& tween(std::function<void(double)> setter, double from, double to, double seconds,
                 Transition transition = transitions::linear);
    DelayedCall& delayCall(std::function<void()> call, double delay);
    // Calls every interval seconds, repeatCount times (0 = until removed).
    DelayedCall& repeatCall(std::function<void()> call, double interval, int repeatCount = 0);

private:
    void adopt(std::unique_ptr<Animatable> object);
    // Takes the object off; gives back its ownership when this juggler owned it.
    std::unique_ptr<Animatable> detach(Animatable& object);
    void compact();
    void freeRetired();

    template <class T>
    using List = std::vector<T, RecyclingAllocator<T>>;
    List<Animatable*> objects_;  // null slots: removed during an advance, compacted after
    List<std::unique_ptr<Animatable>> owned_;
    List<std::unique_ptr<Animatable>> retired_;  // owned and finished, freed after the advance
    std::size_t live_ = 0;
    std::size_t cursor_ = 0;  // slot being advanced: where a self-removal is found at once
    int depth_ = 0;
    bool holes_ = false;
    double elapsed_ = 0;
    detail::DestructionWatch* watch_ = nullptr;
};

}  // namespace engine
