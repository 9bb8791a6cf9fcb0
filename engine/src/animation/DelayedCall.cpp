#include "engine/animation/DelayedCall.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times rarely add up to a delay exactly: a sliver short of it counts as reached.
constexpr double kSlack = 1e-9;
}  // namespace

DelayedCall::DelayedCall(std::function<void()> call, double delay, int repeatCount) {
    reset(std::move(call), delay, repeatCount);
}

DelayedCall::~DelayedCall() { detail::DestructionWatch::notify(watch_); }

void DelayedCall::reset(std::function<void()> call, double delay, int repeatCount) {
    call_ = std::move(call);
    ++callChanges_;
    reset(delay, repeatCount);
}

void DelayedCall::reset(double delay, int repeatCount) {
    currentTime_ = 0;
    // A negative or undefined delay means at the next advance.
    totalTime_ = delay > 0 && std::isfinite(delay) ? delay : 0;
    repeatCount_ = std::max(0, repeatCount);
    complete_ = false;
    ++resets_;
}

void DelayedCall::advanceTime(double seconds) {
    if (complete_ || !(seconds > 0)) return;
    detail::DestructionWatch watch(watch_);
    Juggler* const owner = juggler();
    const unsigned resets = resets_;

    currentTime_ += seconds;
    while (currentTime_ + kSlack >= totalTime_) {
        const bool last = repeatCount_ == 1;
        if (last) {
            currentTime_ = totalTime_;
            complete_ = true;
            if (owner) owner->remove(*this);
        } else {
            if (repeatCount_ > 1) --repeatCount_;
            // Time past the end goes into the next period, so periods stay exact.
            currentTime_ = std::max(0.0, currentTime_ - totalTime_);
        }

        // Called from a local: the call may replace this function, or destroy its delayed call.
        const unsigned callChanges = callChanges_;
        std::function<void()> call = std::move(call_);
        if (call) call();
        if (watch.destroyed()) return;
        if (callChanges_ == callChanges) call_ = std::move(call);
        if (resets_ != resets) return;

        if (last) {
            onComplete.emit();
            return;
        }
        // A zero period calls once per advance.
        if (juggler() != owner || totalTime_ <= 0) return;
    }
}

}  // namespace engine
