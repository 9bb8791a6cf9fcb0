#pragma once

#include <functional>

#include "engine/Signal.hpp"
#include "engine/animation/Juggler.hpp"

namespace engine {

// Calls a function once its delay has run out, repeatCount times in all (0 = forever). On the
// last call it leaves its juggler first, so the function may reset it and add it again.
// The function may also reset, remove or destroy its own delayed call.
class DelayedCall : public Animatable {
public:
    // Inert (complete) until reset.
    DelayedCall() = default;
    DelayedCall(std::function<void()> call, double delay, int repeatCount = 1);
    ~DelayedCall() override;

    // Starts over with a new function; the listeners of onComplete stay.
    void reset(std::function<void()> call, double delay, int repeatCount = 1);
    // Starts over with the same function.
    void reset(double delay, int repeatCount = 1);

    void advanceTime(double seconds) override;

    // Time run in the current period and length of a period, in seconds.
    double currentTime() const { return currentTime_; }
    double totalTime() const { return totalTime_; }
    bool isComplete() const { return complete_; }
    // Calls still to come, the one pending included (0 = forever).
    int repeatCount() const { return repeatCount_; }
    void setRepeatCount(int count) { repeatCount_ = count < 0 ? 0 : count; }

    // After the last call.
    Signal<> onComplete;

private:
    std::function<void()> call_;
    double currentTime_ = 0;
    double totalTime_ = 0;
    int repeatCount_ = 1;
    bool complete_ = true;
    unsigned resets_ = 0;       // any reset
    unsigned callChanges_ = 0;  // resets that brought a new function
    detail::DestructionWatch* watch_ = nullptr;
};

}  // namespace engine
