/*
 * Moves properties of a display object, or a value passed to a setter, from start to end along a
 * curve. advanceTime splits a time step into runs and hands them to step, which applies the
 * progress and emits the signals. Callbacks may reset, remove or destroy the tween, so a
 * destruction watch and a reset counter are checked after them before members are used again.
 */
#include "engine/animation/Tween.hpp"

#include <cmath>
#include <limits>

#include "engine/display/DisplayObject.hpp"

namespace engine {

namespace {
// A zero-length tween still takes one update to land on its end values.
constexpr double kMinimumTime = 0.0001;
// Frame times rarely add up to a duration exactly (144 frames of 1/60 s make 2.3999...): a sliver
// short of the end counts as reached, so a tween ends on the frame where its time is up.
constexpr double kSlack = 1e-9;

double read(const DisplayObject& o, TweenProperty p) {
    switch (p) {
        case TweenProperty::X: return o.x();
        case TweenProperty::Y: return o.y();
        case TweenProperty::ScaleX: return o.scaleX();
        case TweenProperty::ScaleY: return o.scaleY();
        // Horizontal scale stands for both: with scales 1 and 2, a tween of Scale starts both at
        // 1.
        case TweenProperty::Scale: return o.scaleX();
        case TweenProperty::Rotation: return o.rotation();
        case TweenProperty::Alpha: return o.alpha();
        case TweenProperty::Width: return o.width();
        case TweenProperty::Height: return o.height();
    }
    return 0;
}

void write(DisplayObject& o, TweenProperty p, double v) {
    switch (p) {
        case TweenProperty::X: o.setX(v); break;
        case TweenProperty::Y: o.setY(v); break;
        case TweenProperty::ScaleX: o.setScaleX(v); break;
        case TweenProperty::ScaleY: o.setScaleY(v); break;
        case TweenProperty::Scale: o.setScale(v); break;
        case TweenProperty::Rotation: o.setRotation(v); break;
        case TweenProperty::Alpha: o.setAlpha(v); break;
        case TweenProperty::Width: o.setWidth(v); break;
        case TweenProperty::Height: o.setHeight(v); break;
    }
}
}  // namespace

Tween::Tween(DisplayObject& target, double seconds, Transition curve) { reset(target, seconds, curve); }

Tween::Tween(Setter setter, double from, double to, double seconds, Transition curve) {
    reset(std::move(setter), from, to, seconds, curve);
}

Tween::~Tween() { detail::DestructionWatch::notify(watch_); }

void Tween::reset(DisplayObject& target, double seconds, Transition curve) {
    // A weak reference: the target may be destroyed first, and apply then ends the tween.
    target_ = target.weak();
    setter_ = nullptr;
    usesSetter_ = false;
    start(seconds, curve);
}

void Tween::reset(Setter setter, double from, double to, double seconds, Transition curve) {
    target_.reset();
    setter_ = std::move(setter);
    from_ = from;
    to_ = to;
    usesSetter_ = true;
    start(seconds, curve);
}

// Puts back the defaults and forgets the properties, so animate and the setters have to be called
// after a reset. The juggler is not touched: a tween that has completed must be added again to
// run.
void Tween::start(double seconds, Transition curve) {
    transition_ = curve ? curve : transitions::linear;
    // Kept above zero, because step divides by it.
    totalTime_ = seconds > kMinimumTime && std::isfinite(seconds) ? seconds : kMinimumTime;
    currentTime_ = 0;
    delay_ = 0;
    repeatDelay_ = 0;
    progress_ = 0;
    repeatCount_ = 1;
    cycle_ = 0;
    reverse_ = false;
    started_ = false;
    complete_ = false;
    propertyCount_ = 0;
    // A step in progress sees the changed count and leaves the new state alone.
    ++resets_;
}

// A property named twice keeps its slot and the start already read; just the end value changes.
// The start is NaN until the first update reads it.
Tween& Tween::animate(TweenProperty property, double endValue) {
    for (std::size_t i = 0; i < propertyCount_; ++i) {
        if (properties_[i].property == property) {
            properties_[i].end = endValue;
            return *this;
        }
    }
    // One slot per property, so this never runs out.
    properties_[propertyCount_++] = {property, std::numeric_limits<double>::quiet_NaN(), endValue};
    return *this;
}

Tween& Tween::moveTo(double x, double y) { return animate(TweenProperty::X, x).animate(TweenProperty::Y, y); }
Tween& Tween::scaleTo(double scale) { return animate(TweenProperty::Scale, scale); }
Tween& Tween::fadeTo(double alpha) { return animate(TweenProperty::Alpha, alpha); }
Tween& Tween::rotateTo(double radians) { return animate(TweenProperty::Rotation, radians); }

Tween& Tween::setTransition(Transition curve) {
    transition_ = curve ? curve : transitions::linear;
    return *this;
}

Tween& Tween::setDelay(double seconds) {
    const double delay = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    // A delay is negative time. Setting 2 s on a fresh tween gives -2; changing that to 0.5 s adds
    // 1.5 and gives -0.5, so time already spent counts.
    currentTime_ += delay_ - delay;
    delay_ = delay;
    return *this;
}

// 1 runs once, 0 repeats without end, and a negative count becomes 0.
Tween& Tween::setRepeatCount(int count) {
    repeatCount_ = count < 0 ? 0 : count;
    return *this;
}

Tween& Tween::setRepeatDelay(double seconds) {
    repeatDelay_ = seconds > 0 && std::isfinite(seconds) ? seconds : 0;
    return *this;
}

Tween& Tween::setReverse(bool reverse) {
    reverse_ = reverse;
    return *this;
}

void Tween::advanceTime(double seconds) {
    if (complete_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    detail::DestructionWatch watch(watch_);
    Juggler* const owner = juggler();
    const unsigned resets = resets_;
    // A large step may span several runs of a repeating tween.
    double left = seconds;
    while (left > 0) {
        left = step(left, watch, resets);
        // A callback took the tween out of its juggler or into another one, so the rest of this
        // step is dropped.
        if (left > 0 && juggler() != owner) return;
    }
}

// Runs at most to the end of the current cycle and returns the time left over, or -1 when the
// caller must stop.
double Tween::step(double seconds, const detail::DestructionWatch& watch, unsigned resets) {
    const auto stopped = [&] { return watch.destroyed() || resets_ != resets; };
    const double previous = currentTime_;
    const double rest = totalTime_ - currentTime_;
    // With a length of 1 s, time at -0.5 and a step of 2 s, 1.5 s finish the run and 0.5 s carry
    // over to the next.
    const double carry = seconds > rest ? seconds - rest : 0;
    currentTime_ += seconds;
    if (currentTime_ <= 0) return -1;  // still in a delay
    if (currentTime_ + kSlack >= totalTime_) currentTime_ = totalTime_;

    if (!started_) {
        started_ = true;
        onStart.emit();
        if (stopped()) return -1;
    }

    const double ratio = currentTime_ / totalTime_;
    // Odd cycles run back when reversing, so two cycles end at the start value. The ratio is
    // mirrored before the curve, so the way back retraces the same path.
    const bool backwards = reverse_ && cycle_ % 2 == 1;
    progress_ = transition_(backwards ? 1.0 - ratio : ratio);
    if (!apply(watch, resets)) return -1;
    onUpdate.emit();
    if (stopped()) return -1;

    if (previous < totalTime_ && currentTime_ >= totalTime_) {
        if (repeatCount_ != 1) {
            if (repeatCount_ > 1) --repeatCount_;
            ++cycle_;
            // The pause before the next run is a delay like the first one, and the carried time
            // counts against it.
            currentTime_ = -repeatDelay_;
            onRepeat.emit();
            if (stopped()) return -1;
        } else {
            complete_ = true;
            // Removed before the signal, so a listener can add the tween again. Nothing is read
            // after the signal, as a listener may also destroy it.
            if (Juggler* owner = juggler()) owner->remove(*this);
            onComplete.emit();
            return -1;
        }
    }
    return carry;
}

bool Tween::apply(const detail::DestructionWatch& watch, unsigned resets) {
    if (usesSetter_) {
        // Called from a local: the setter may reset or destroy this tween.
        Setter setter = std::move(setter_);
        if (setter) setter(from_ + (to_ - from_) * progress_);
        if (watch.destroyed()) return false;
        if (resets_ != resets) return false;
        // Put back only if no reset happened, since a reset may have installed another setter.
        setter_ = std::move(setter);
        return true;
    }
    DisplayObject* target = target_.get();
    if (!target) {
        finish();
        return false;
    }
    for (std::size_t i = 0; i < propertyCount_; ++i) {
        Animated& a = properties_[i];
        // Read at the first update rather than in animate, so changes made to the target during
        // the delay count.
        if (std::isnan(a.start)) a.start = read(*target, a.property);
        write(*target, a.property, a.start + (a.end - a.start) * progress_);
    }
    return true;
}

void Tween::finish() {
    // A tween whose target is gone ends without its callbacks: there is nothing left to tell about.
    complete_ = true;
    if (Juggler* owner = juggler()) owner->remove(*this);
}

}  // namespace engine
