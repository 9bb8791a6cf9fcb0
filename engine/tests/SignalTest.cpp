/*
 * Pins down the signal's dispatch rules by letting listeners write to a local log or counter and
 * comparing it after each emit. Several cases change the listener list from inside a running emit,
 * by disconnecting, connecting, emitting again or destroying the signal, and state who is still
 * called in that pass and in the next. The others cover how long a connection lasts when its
 * handle is moved, replaced or outlives the signal. Where a listener needs a handle, the handle is
 * declared empty first and assigned from connect afterwards.
 */
#include "engine/Signal.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Connection;
using engine::ScopedConnection;
using engine::Signal;

TEST(Signal, CallsListenersInConnectionOrderWithTheArguments) {
    Signal<int, const std::string&> signal;
    std::vector<std::string> log;
    (void)signal.connect([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    (void)signal.connect([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    (void)signal.connect([&](int n, const std::string& s) { log.push_back("c" + std::to_string(n) + s); });

    signal.emit(1, "x");
    signal(2, "y");

    EXPECT_EQ(log, (std::vector<std::string>{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
    EXPECT_EQ(signal.listenerCount(), 3u);
}

TEST(Signal, ConnectOnceIsCalledByTheNextEmitOnly) {
    Signal<> signal;
    int once = 0, always = 0;
    (void)signal.connectOnce([&] { ++once; });
    (void)signal.connect([&] { ++always; });

    signal.emit();
    signal.emit();

    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 2);
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, ListenerDisconnectedDuringEmitIsNotCalledAfterwards) {
    Signal<> signal;
    std::vector<char> log;
    // Starts empty so that the first listener can capture it by reference before the listener it
    // will name exists.
    Connection c;
    (void)signal.connect([&] {
        log.push_back('a');
        c.disconnect();
    });
    (void)signal.connect([&] { log.push_back('b'); });
    // Connected last, so the first listener disconnects it in the same pass before its turn comes:
    // 'c' is missing even from the first emit. The second emit disconnects the same handle again,
    // which must change nothing.
    c = signal.connect([&] { log.push_back('c'); });

    signal.emit();
    signal.emit();

    EXPECT_EQ(log, (std::vector<char>{'a', 'b', 'a', 'b'}));
    EXPECT_FALSE(c.connected());
}

TEST(Signal, ListenerMayDisconnectItselfDuringEmit) {
    Signal<> signal;
    int calls = 0;
    Connection self;
    self = signal.connect([&] {
        ++calls;
        self.disconnect();
    });
    signal.emit();
    signal.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(signal.empty());
}

TEST(Signal, ListenerConnectedDuringEmitIsCalledFromTheNextEmit) {
    Signal<> signal;
    std::vector<char> log;
    bool added = false;
    (void)signal.connect([&] {
        log.push_back('a');
        // The flag limits the test to one added listener; without it each emit would connect a
        // further one.
        if (!added) {
            added = true;
            (void)signal.connect([&] { log.push_back('n'); });
        }
    });
    (void)signal.connect([&] { log.push_back('b'); });

    signal.emit();
    EXPECT_EQ(log, (std::vector<char>{'a', 'b'}));
    signal.emit();
    EXPECT_EQ(log, (std::vector<char>{'a', 'b', 'a', 'b', 'n'}));
}

TEST(Signal, NestedEmitWithChangesKeepsEveryListenerSound) {
    Signal<int> signal;
    std::vector<int> log;
    Connection second;
    (void)signal.connect([&](int depth) {
        log.push_back(depth);
        // Only depth 0 changes the list and emits again, which ends the recursion. With emit(0)
        // this listener logs 0, the inner emit(1) logs 1 here and 101 in the new listener, and the
        // outer pass then adds neither 10 nor 100.
        if (depth == 0) {
            second.disconnect();
            (void)signal.connect([&](int d) { log.push_back(100 + d); });
            signal.emit(1);
        }
    });
    second = signal.connect([&](int d) { log.push_back(10 + d); });

    signal.emit(0);
    // The inner emit is a later dispatch: it skips the disconnected listener and reaches the new one,
    // which the outer dispatch does not reach.
    EXPECT_EQ(log, (std::vector<int>{0, 1, 101}));
    log.clear();
    signal.emit(2);
    EXPECT_EQ(log, (std::vector<int>{2, 102}));
}

TEST(Signal, ScopedConnectionDisconnectsWhenItGoesAndWhenReplaced) {
    Signal<> signal;
    int a = 0, b = 0;
    {
        ScopedConnection scoped = signal.connect([&] { ++a; });
        signal.emit();
        // The move hands over the duty to disconnect. The second emit still raises a to 2, and the
        // connection ends once, when the block closes.
        ScopedConnection moved = std::move(scoped);
        signal.emit();
        EXPECT_TRUE(moved.connected());
    }
    signal.emit();
    EXPECT_EQ(a, 2);

    ScopedConnection held = signal.connect([&] { ++a; });
    // Assigning over a held connection disconnects the old listener, so a stays at 2 while b is
    // counted, and one listener is left.
    held = signal.connect([&] { ++b; });
    signal.emit();
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(Signal, ConnectionsOutliveTheirSignalSafely) {
    Connection c;
    ScopedConnection scoped;
    {
        Signal<> signal;
        c = signal.connect([] {});
        scoped = signal.connect([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    EXPECT_FALSE(scoped.connected());
    c.disconnect();
    // scoped disconnects again at the end of the test: must be harmless.
}

TEST(Signal, DisconnectAllDuringEmitStopsTheRest) {
    Signal<> signal;
    std::vector<char> log;
    (void)signal.connect([&] {
        log.push_back('a');
        // Clears the list while the pass is still at its first entry: 'b' is never logged, and the
        // second emit finds no listeners.
        signal.disconnectAll();
    });
    (void)signal.connect([&] { log.push_back('b'); });
    signal.emit();
    signal.emit();
    EXPECT_EQ(log, (std::vector<char>{'a'}));
    EXPECT_TRUE(signal.empty());
}

namespace {
struct Owner {
    Signal<> changed;
};
}  // namespace

// Under the address sanitizer this catches any read of the destroyed signal.
TEST(Signal, ListenerMayDestroyTheSignalsOwnerDuringEmit) {
    auto owner = std::make_unique<Owner>();
    int before = 0;
    (void)owner->changed.connect([&] { ++before; });
    (void)owner->changed.connect([&] { owner.reset(); });
    int after = 0;
    (void)owner->changed.connect([&] { ++after; });

    // The signal is a member of the owner, so the second listener destroys it while this emit is
    // still running. The dispatch has to notice that and return without touching the signal or
    // calling the third listener.
    owner->changed.emit();

    EXPECT_EQ(before, 1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 0);  // the listeners of a destroyed signal are not called
}
