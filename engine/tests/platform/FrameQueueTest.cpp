/*
 * Checks a queue of calls put off until a later drain, first alone and then inside a runtime. A
 * drain runs what was waiting when it began, in posting order, and returns how many calls it ran;
 * what those calls post is left for the next one. The runtime drains its queue at the start of
 * each step, before it reads input and runs the frame.
 */
#include "engine/platform/FrameQueue.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogCapture.hpp"
#include "SdlEvents.hpp"
#include "engine/display/Stage.hpp"
#include "engine/platform/Runtime.hpp"

namespace {

using engine::FrameQueue;

TEST(FrameQueueTest, RunsCallsInOrderAndThoseTheyPostWaitForTheNextDrain) {
    FrameQueue queue;
    std::vector<std::string> log;
    queue.post([&] { log.push_back("a"); });
    queue.post([&] {
        log.push_back("b");
        // Posted while the drain is running, so it is not part of it: the drain returns 2, not 3,
        // and one call remains. Without this limit a call that posts itself again would never let
        // the drain finish.
        queue.post([&] { log.push_back("posted by b"); });
        EXPECT_EQ(queue.drain(), 0u) << "a drain from inside a call does nothing";
    });
    EXPECT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue.drain(), 1u);
    EXPECT_EQ(log.back(), "posted by b");
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(queue.drain(), 0u);
}

TEST(FrameQueueTest, ACallThatThrowsLeavesTheRestForTheNextDrain) {
    FrameQueue queue;
    std::vector<int> ran;
    queue.post([&] { ran.push_back(1); });
    queue.post([&] {
        // Posted before the throw, while call 3 is already waiting. It must still run after 3, so
        // the leftovers have to go back ahead of the new calls.
        queue.post([&] { ran.push_back(4); });
        throw std::runtime_error("boom");
    });
    queue.post([&] { ran.push_back(3); });
    // The exception reaches whoever drains. The call that threw is used up and not tried again:
    // the next drain runs two calls, 3 and 4.
    EXPECT_THROW(queue.drain(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(queue.drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 4})) << "the calls left over come before those posted meanwhile";
}

TEST(FrameQueueTest, EmptyCallsAreRefusedAndClearDropsEverything) {
    FrameQueue queue;
    enginetest::LogCapture logCapture;
    // An empty function would throw when called, far from the code that posted it, so it is
    // refused and logged at once.
    queue.post({});
    EXPECT_NE(logCapture.take().find("empty call"), std::string::npos);
    EXPECT_TRUE(queue.empty());
    bool ran = false;
    queue.post([&] { ran = true; });
    queue.clear();
    EXPECT_EQ(queue.drain(), 0u);
    EXPECT_FALSE(ran);
}

TEST(FrameQueueTest, RuntimeRunsPutOffCallsAtTheStartOfItsNextStepBeforeTheEvents) {
    engine::Runtime runtime(enginetest::headless());
    std::vector<std::string> log;
    (void)runtime.onKeyDown.connect([&](engine::KeyboardEvent&) { log.push_back("key"); });
    (void)runtime.nativeStage().onEnterFrame.connect([&](double) { log.push_back("frame"); });
    runtime.callNextFrame([&] {
        log.push_back("call");
        runtime.callNextFrame([&] { log.push_back("second call"); });
    });
    EXPECT_TRUE(log.empty()) << "never from inside callNextFrame";
    // The key is already waiting in the SDL queue when the step begins, yet it is logged after the
    // call, which proves the order within a step.
    enginetest::pushKey(true, SDL_SCANCODE_A);
    runtime.step(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "key", "frame"}));
    // The call put off from inside the first one waits a whole step. No key was pushed this time,
    // so only the call and the frame are added.
    runtime.step(1 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"call", "key", "frame", "second call", "frame"}));
}

}  // namespace
