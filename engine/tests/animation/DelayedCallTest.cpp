#include "engine/animation/DelayedCall.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/animation/Juggler.hpp"

using engine::DelayedCall;
using engine::Juggler;

namespace {
// Advances the juggler by `frames` steps of `dt` and gives the 1-based frames on which the call ran.
std::vector<int> framesCalled(double delay, int repeatCount, double dt, int frames) {
    Juggler juggler;
    std::vector<int> called;
    int frame = 0;
    DelayedCall call([&] { called.push_back(frame); }, delay, repeatCount);
    juggler.add(call);
    for (frame = 1; frame <= frames; ++frame) juggler.advanceTime(dt);
    return called;
}
}  // namespace

TEST(DelayedCall, CallsOnTheFrameItsDelayRunsOut) {
    struct Case {
        double delay;
        int repeatCount;
        double dt;
        int frames;
        std::vector<int> expected;
    };
    const std::vector<Case> cases = {
        {0.5, 1, 0.25, 4, {2}},
        {1.0, 1, 0.1, 12, {10}},  // ten times 0.1 falls a sliver short of 1
        {1.0 / 3, 1, 1.0 / 60, 30, {20}},
        {0.0, 1, 0.1, 3, {1}},
        {2.0, 1, 5.0, 2, {1}},              // late: called once, not twice
        {1.0, 3, 0.5, 10, {2, 4, 6}},       // three calls, then done
        {1.0, 0, 0.75, 6, {2, 3, 4, 6}},    // forever; the time past each period is carried
        {1.0, 0, 2.5, 2, {1, 1, 2, 2, 2}},  // a long frame spans several periods
        {0.0, 0, 0.1, 3, {1, 2, 3}},        // a zero period calls once per advance
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "delay " << k.delay << " x" << k.repeatCount << " dt " << k.dt);
        EXPECT_EQ(framesCalled(k.delay, k.repeatCount, k.dt, k.frames), k.expected);
    }
}

TEST(DelayedCall, ReportsItsTimesAndLeavesItsJugglerWhenComplete) {
    Juggler juggler;
    int completions = 0;
    DelayedCall call([] {}, 0.5, 2);
    (void)call.onComplete.connect([&] { ++completions; });
    juggler.add(call);

    juggler.advanceTime(0.2);
    EXPECT_DOUBLE_EQ(call.currentTime(), 0.2);
    EXPECT_DOUBLE_EQ(call.totalTime(), 0.5);
    juggler.advanceTime(0.4);  // first call; 0.1 carried
    EXPECT_NEAR(call.currentTime(), 0.1, 1e-12);
    EXPECT_EQ(call.repeatCount(), 1);
    EXPECT_FALSE(call.isComplete());
    juggler.advanceTime(0.4);
    EXPECT_TRUE(call.isComplete());
    EXPECT_DOUBLE_EQ(call.currentTime(), 0.5);
    EXPECT_FALSE(juggler.contains(call));
    juggler.advanceTime(1.0);
    call.advanceTime(1.0);
    EXPECT_EQ(completions, 1);
}

TEST(DelayedCall, DefaultOneIsInertUntilReset) {
    Juggler juggler;
    DelayedCall call;
    EXPECT_TRUE(call.isComplete());
    juggler.add(call);
    juggler.advanceTime(1.0);

    int calls = 0;
    call.reset([&] { ++calls; }, 0.5);
    juggler.add(call);
    juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 1);
    // The same object again, same function.
    call.reset(0.25);
    juggler.add(call);
    juggler.advanceTime(0.25);
    EXPECT_EQ(calls, 2);
}

TEST(DelayedCall, CallMayRearmItselfWithTheSameOrAnotherFunction) {
    Juggler juggler;
    std::vector<char> log;
    DelayedCall call;
    call.reset(
        [&] {
            log.push_back('a');
            if (log.size() < 2) {
                call.reset(1.0);  // same function, full delay again
                juggler.add(call);
            } else {
                call.reset([&] { log.push_back('b'); }, 0.5);
                juggler.add(call);
            }
        },
        1.0);
    juggler.add(call);
    for (int i = 0; i < 10; ++i) juggler.advanceTime(0.5);
    EXPECT_EQ(log, (std::vector<char>{'a', 'a', 'b'}));
}

TEST(DelayedCall, RepeatingCallStoppedFromInsideIsNotCalledAgain) {
    struct Case {
        const char* name;
        void (*stop)(Juggler&, DelayedCall&);
    };
    const Case cases[] = {
        {"removed from its juggler", [](Juggler& j, DelayedCall& c) { j.remove(c); }},
        {"juggler purged", [](Juggler& j, DelayedCall&) { j.purge(); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Juggler juggler;
        int calls = 0;
        DelayedCall call;
        call.reset(
            [&] {
                if (++calls == 2) k.stop(juggler, call);
            },
            1.0, 0);
        juggler.add(call);
        juggler.advanceTime(10.0);  // would be ten calls in one advance
        juggler.advanceTime(10.0);
        EXPECT_EQ(calls, 2);
    }
}

// Under the address sanitizer this catches any use of the destroyed call or its function.
TEST(DelayedCall, CallMayDestroyItsOwnDelayedCall) {
    Juggler juggler;
    auto captured = std::make_shared<int>(7);
    int seen = 0;
    auto call = std::make_unique<DelayedCall>();
    call->reset(
        [&, captured] {
            call.reset();
            seen = *captured;  // the function itself stays alive until it returns
        },
        0.5, 0);
    juggler.add(*call);
    juggler.advanceTime(2.0);
    EXPECT_EQ(call, nullptr);
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(juggler.size(), 0u);
    EXPECT_EQ(captured.use_count(), 1);
}
