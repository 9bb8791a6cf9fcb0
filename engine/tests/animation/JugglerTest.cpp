/*
 * Checks which objects a juggler advances, in what order, and when it frees those it owns. Probes
 * write each advance to a shared log and can run an action from inside it, so that the tests can
 * add, remove, purge or destroy in the middle of a pass and then compare the log. The later cases
 * capture a flag-setting token in calls created by the juggler, which shows when their functions
 * are released. Throughout, objects advance in the order they were added, and an object is on one
 * juggler at a time.
 */
#include "engine/animation/Juggler.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/DelayedCall.hpp"

using engine::Animatable;
using engine::DelayedCall;
using engine::Juggler;

namespace {

// Records each advance in a shared log and runs an optional action from inside it.
class Probe : public Animatable {
public:
    Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    void advanceTime(double seconds) override {
        // The first four characters give two decimals for steps below 10: 0.1 is printed as
        // 0.100000 and logged as "0.10". The entry is written before the action runs, since the
        // action may destroy this probe.
        log_.push_back(name_ + ":" + std::to_string(seconds).substr(0, 4));
        if (onAdvance) onAdvance();
    }
    std::function<void()> onAdvance;

private:
    std::string name_;
    // A reference, so the log has to outlive the probe.
    std::vector<std::string>& log_;
};

// Sets a flag when destroyed: tells whether a juggler freed what it owned.
struct Token {
    explicit Token(bool& flag) : freed(&flag) {}
    // The moved-from token gives up its pointer; otherwise its destructor would raise the flag
    // while the real holder is still alive.
    Token(Token&& o) noexcept : freed(o.freed) { o.freed = nullptr; }
    Token(const Token& o) = delete;
    ~Token() {
        if (freed) *freed = true;
    }
    bool* freed;
};

class JugglerTest : public ::testing::Test {
public:
    // The log comes before the probes that refer to it. The probes come last, so they are
    // destroyed first and leave the juggler while it still exists.
    std::vector<std::string> log;
    Juggler juggler;
    Probe a{"a", log}, b{"b", log}, c{"c", log};
};

}  // namespace

TEST_F(JugglerTest, AdvancesItsObjectsInOrderOncePerAdvance) {
    juggler.add(a);
    juggler.add(b);
    // Adding an object twice neither advances it twice nor moves it: a stays in front and the size
    // is 3.
    juggler.add(a);  // already there
    juggler.add(c);

    juggler.advanceTime(0.25);
    juggler.advanceTime(0.5);

    EXPECT_EQ(log, (std::vector<std::string>{"a:0.25", "b:0.25", "c:0.25", "a:0.50", "b:0.50", "c:0.50"}));
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.75);
    EXPECT_EQ(juggler.size(), 3u);
    EXPECT_TRUE(juggler.contains(b));
}

TEST_F(JugglerTest, IgnoresStepsThatAreNotAPositiveFiniteTime) {
    juggler.add(a);
    for (double dt : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) juggler.advanceTime(dt);
    EXPECT_TRUE(log.empty());
    EXPECT_DOUBLE_EQ(juggler.elapsedTime(), 0.0);
}

TEST_F(JugglerTest, RemoveAndPurgeTakeObjectsOff) {
    juggler.add(a);
    juggler.add(b);
    juggler.add(c);
    juggler.remove(b);
    juggler.remove(b);  // not there any more
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.10", "c:0.10"}));
    EXPECT_FALSE(juggler.contains(b));
    EXPECT_EQ(b.juggler(), nullptr);

    juggler.purge();
    log.clear();
    juggler.advanceTime(0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(juggler.size(), 0u);
    EXPECT_EQ(a.juggler(), nullptr);
}

// What an object does to the juggler from inside its own advance, and who gets advanced then.
TEST_F(JugglerTest, ChangesDuringAnAdvance) {
    struct Case {
        const char* name;
        // Runs once, during the first advance. The second expected log then shows what the change
        // left behind.
        std::function<void(JugglerTest&)> fromA;
        std::vector<std::string> firstAdvance;
        std::vector<std::string> secondAdvance;
    };
    const std::vector<Case> cases = {
        {"removes a later one",
         [](JugglerTest& t) { t.juggler.remove(t.c); },
         {"a:0.10", "b:0.10"},
         {"a:0.10", "b:0.10"}},
        {"removes itself",
         [](JugglerTest& t) { t.juggler.remove(t.a); },
         {"a:0.10", "b:0.10", "c:0.10"},
         {"b:0.10", "c:0.10"}},
        {"purges", [](JugglerTest& t) { t.juggler.purge(); }, {"a:0.10"}, {}},
        {"removes then adds back a later one",
         [](JugglerTest& t) {
             // Coming back counts as a new add: b loses its turn in the running pass and moves
             // behind c, so the next pass goes a, c, b.
             t.juggler.remove(t.b);
             t.juggler.add(t.b);
         },
         {"a:0.10", "c:0.10"},
         {"a:0.10", "c:0.10", "b:0.10"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        log.clear();
        // Needed before adding again, because an object already present keeps its old place and
        // the previous case may have left a different order.
        juggler.purge();
        a.onAdvance = nullptr;
        juggler.add(a);
        juggler.add(b);
        juggler.add(c);
        bool once = false;
        a.onAdvance = [&] {
            // Without this guard the change would be repeated in the second advance, whose log is
            // meant to show the list as the first left it.
            if (once) return;
            once = true;
            k.fromA(*this);
        };
        juggler.advanceTime(0.1);
        EXPECT_EQ(log, k.firstAdvance);
        log.clear();
        juggler.advanceTime(0.1);
        EXPECT_EQ(log, k.secondAdvance);
    }
}

TEST_F(JugglerTest, ObjectAddedDuringAnAdvanceWaitsForTheNextOne) {
    juggler.add(a);
    // The second advance adds b again, which has no effect as it is already there.
    a.onAdvance = [&] { juggler.add(b); };
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.10"}));
    juggler.advanceTime(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.10", "a:0.20", "b:0.20"}));
}

TEST_F(JugglerTest, DestroyedObjectLeavesItsJugglerEvenDuringAnAdvance) {
    auto later = std::make_unique<Probe>("later", log);
    {
        Probe gone("gone", log);
        juggler.add(gone);
        juggler.add(*later);
        EXPECT_EQ(juggler.size(), 2u);
    }
    EXPECT_EQ(juggler.size(), 1u);

    juggler.add(a);
    juggler.add(b);  // order: later, a, b
    // The first object destroys itself in its own advance, and the pass must still go on to a.
    // That one removes b before its turn, which leaves a alone on the juggler.
    later->onAdvance = [&] { later.reset(); };
    a.onAdvance = [&] { juggler.remove(b); };
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"later:0.10", "a:0.10"}));
    EXPECT_EQ(juggler.size(), 1u);
}

TEST_F(JugglerTest, AddingToAnotherJugglerMovesTheObject) {
    Juggler other;
    juggler.add(a);
    other.add(a);
    EXPECT_FALSE(juggler.contains(a));
    EXPECT_TRUE(other.contains(a));
    juggler.advanceTime(0.1);
    other.advanceTime(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.20"}));
}

TEST_F(JugglerTest, JugglersNestAndADestroyedChildLeavesItsParent) {
    auto child = std::make_unique<Juggler>();
    child->add(b);
    juggler.add(a);
    // A juggler is itself advanced like any other object, so b takes the child's place between a
    // and c and receives the same step.
    juggler.add(*child);
    juggler.add(c);
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.10", "b:0.10", "c:0.10"}));
    EXPECT_DOUBLE_EQ(child->elapsedTime(), 0.1);

    // The child does not own b: b survives and is merely released, while the parent drops the
    // child from its list.
    child.reset();
    EXPECT_EQ(b.juggler(), nullptr);
    log.clear();
    juggler.advanceTime(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.10", "c:0.10"}));
}

TEST_F(JugglerTest, MayBeDestroyedFromInsideItsOwnAdvance) {
    auto doomed = std::make_unique<Juggler>();
    bool ownedFreed = false;
    doomed->add(a);
    // The delay of 0.05 runs out within the step of 0.1, so the call destroys the juggler that
    // owns it in mid-pass. The advance must then stop before b, and the function with its token
    // must still be freed.
    doomed->delayCall([t = std::make_shared<Token>(ownedFreed), &doomed] { doomed.reset(); }, 0.05);
    doomed->add(b);

    doomed->advanceTime(0.1);

    EXPECT_EQ(doomed, nullptr);
    EXPECT_TRUE(ownedFreed);
    EXPECT_EQ(log, (std::vector<std::string>{"a:0.10"}));
    EXPECT_EQ(b.juggler(), nullptr);
}

TEST_F(JugglerTest, OwnedDelayedCallIsFreedAfterTheAdvanceThatFinishedIt) {
    bool freed = false;
    int calls = 0;
    DelayedCall* self = nullptr;
    // The pointer is captured by reference, so the function sees the value assigned here once
    // delayCall has returned. It is not read earlier, because the function first runs in an
    // advance.
    self = &juggler.delayCall(
        [&, t = std::make_shared<Token>(freed)] {
            ++calls;
            // Still alive inside its own call, even when it removes itself and purges.
            juggler.remove(*self);
            juggler.purge();
            // Both removals have let go of the call, yet its function is still running. Freeing
            // has to wait until it returns, or the captures and self would be gone under it.
            EXPECT_FALSE(freed);
            EXPECT_EQ(self->totalTime(), 0.3);
        },
        0.3);
    juggler.add(a);
    EXPECT_EQ(juggler.size(), 2u);

    // Reaches 0.2 of 0.3, so nothing runs yet. The next step brings 0.4, runs the call and frees
    // it before advanceTime returns.
    juggler.advanceTime(0.2);
    EXPECT_FALSE(freed);
    juggler.advanceTime(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(freed);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST_F(JugglerTest, OwnedObjectsOnTheirWayOutAreFreedOnRemoveAndPurge) {
    bool first = false, second = false;
    DelayedCall& kept = juggler.delayCall([t = std::make_shared<Token>(first)] {}, 1);
    juggler.repeatCall([t = std::make_shared<Token>(second)] {}, 1);
    // The reference must not be used after this, since the removed call may be freed at once.
    juggler.remove(kept);
    juggler.purge();
    EXPECT_EQ(juggler.size(), 0u);
    // Freed at the latest by the next advance.
    juggler.advanceTime(0.1);
    EXPECT_TRUE(first);
    EXPECT_TRUE(second);
}

TEST_F(JugglerTest, OwnedCallAddedBackFromItsOwnCompletionLivesOn) {
    bool freed = false;
    int calls = 0;
    DelayedCall* call = nullptr;
    call = &juggler.delayCall(
        [&, t = std::make_shared<Token>(freed)] {
            // The first two runs rearm the call and put it back, which must cancel its release
            // while leaving the juggler as owner. The third does neither, so it is freed, and the
            // last two of the five steps find nothing to call.
            if (++calls < 3) {
                call->reset(0.5);
                juggler.add(*call);
            }
        },
        0.5);
    for (int i = 0; i < 5; ++i) juggler.advanceTime(0.5);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(freed);
}
