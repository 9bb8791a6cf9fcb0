#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "engine/Signal.hpp"
#include "engine/WeakRef.hpp"
#include "engine/animation/Juggler.hpp"
#include "engine/animation/Transitions.hpp"

namespace engine {

class DisplayObject;

enum class TweenProperty { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, Width, Height };

// Animates properties of a display object, or one plain value through a setter, over a time.
// The start values are those the object has when the tween starts (after its delay). The tween
// only holds a weak reference to its target: a destroyed target ends it silently.
// On completion it leaves its juggler before onComplete, so a listener may reset and re-add it.
// Any callback may reset, remove or destroy the tween.
class Tween : public Animatable {
public:
    using Setter = std::function<void(double)>;

    // Inert (complete) until reset.
    Tween() = default;
    Tween(DisplayObject& target, double seconds, Transition transition = transitions::linear);
    Tween(Setter setter, double from, double to, double seconds, Transition transition = transitions::linear);
    ~Tween() override;

    // Starts over as new: no animated properties, no delay, no repeat; the listeners stay.
    void reset(DisplayObject& target, double seconds, Transition transition = transitions::linear);
    void reset(Setter setter, double from, double to, double seconds, Transition transition = transitions::linear);

    // Animating a property twice keeps the last end value.
    Tween& animate(TweenProperty property, double endValue);
    Tween& moveTo(double x, double y);
    Tween& scaleTo(double scale);
    Tween& fadeTo(double alpha);
    Tween& rotateTo(double radians);

    Tween& setTransition(Transition transition);
    // Waits this long before starting.
    Tween& setDelay(double seconds);
    // Runs this many times in all (0 = forever).
    Tween& setRepeatCount(int count);
    Tween& setRepeatDelay(double seconds);
    // Every second run goes backwards.
    Tween& setReverse(bool reverse);

    void advanceTime(double seconds) override;

    // Null when the target is gone, or for a setter tween.
    DisplayObject* target() const { return target_.get(); }
    Transition transition() const { return transition_; }
    double delay() const { return delay_; }
    int repeatCount() const { return repeatCount_; }
    double repeatDelay() const { return repeatDelay_; }
    bool reverse() const { return reverse_; }
    // Time in the current run (negative during a delay) and length of a run, in seconds.
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }
    // The transition's output for the current time.
    double progress() const { return progress_; }
    bool isComplete() const { return complete_; }

    Signal<> onStart;
    Signal<> onUpdate;
    Signal<> onRepeat;
    Signal<> onComplete;

private:
    static constexpr std::size_t kPropertyCount = 9;
    struct Animated {
        TweenProperty property;
        double start;  // NaN until read at the first update
        double end;
    };

    void start(double seconds, Transition transition);
    // One step of at most one run; returns the time left over, or a negative value to stop.
    double step(double seconds, const detail::DestructionWatch& watch, unsigned resets);
    // False when the tween must stop: target gone, or reset or destroyed by the setter.
    bool apply(const detail::DestructionWatch& watch, unsigned resets);
    void finish();

    WeakRef<DisplayObject> target_;
    Setter setter_;
    double from_ = 0, to_ = 0;
    std::array<Animated, kPropertyCount> properties_{};
    std::size_t propertyCount_ = 0;
    Transition transition_ = transitions::linear;
    double totalTime_ = 0;
    double currentTime_ = 0;
    double delay_ = 0;
    double repeatDelay_ = 0;
    double progress_ = 0;
    int repeatCount_ = 1;
    int cycle_ = 0;
    bool reverse_ = false;
    bool started_ = false;
    bool complete_ = true;
    bool usesSetter_ = false;
    unsigned resets_ = 0;
    detail::DestructionWatch* watch_ = nullptr;
};

}  // namespace engine
