/*
 * Feeds a TouchProcessor raw presses, moves, releases and hovers in stage coordinates, and checks
 * which display objects hear of them, in what order and with which touches listed. Listeners
 * append to a log in the order they are called, so one event that bubbles from a quad adds three
 * entries: the quad, its group, the stage. The tests index into that log, and clear it when only
 * later events matter. The last ones change the display tree during a touch, to pin down who
 * receives the rest of it.
 */
#include "engine/input/TouchProcessor.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.hpp"
#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

using namespace engine;

namespace {

// What one listener saw of one event.
struct Seen {
    std::string listener;
    // Empty when the event has no current target.
    std::string current;
    std::vector<int> ids;
    std::vector<TouchPhase> phases;
    // Parallel to ids and phases, one entry for each touch listed; "none" stands for a touch
    // without a target.
    std::vector<std::string> targets;
};

// A 100 x 100 stage with two quads side by side in a group: left (0..40) and right (50..90).
struct TouchProcessorTest : ::testing::Test {
    Stage stage{100, 100};
    Container& group = stage.emplaceChild<Container>();
    Quad& left = group.emplaceChild<Quad>(40, 40);
    Quad& right = group.emplaceChild<Quad>(40, 40);
    // Declared after the stage it works on, so it is destroyed first.
    TouchProcessor touches{stage};
    std::vector<Seen> seen;

    TouchProcessorTest() {
        group.setName("group");
        left.setName("left");
        right.setName("right");
        // The group stays at the origin, so positions inside it are also stage positions: x = 60
        // falls on the right quad and x = 45 in the gap.
        right.setX(50);
        listen(left);
        listen(right);
        listen(group);
        listen(stage);
        stage.setName("stage");
    }
    void listen(DisplayObject& object) {
        (void)object.onTouch.connect([this, &object](TouchEvent& event) {
            // Names are read when the event arrives, not when the listener is connected, which is
            // why the stage can be named after listen().
            Seen s{object.name(), event.currentTarget() ? event.currentTarget()->name() : "", {}, {}, {}};
            for (const Touch& t : event.touches()) {
                s.ids.push_back(t.id());
                s.phases.push_back(t.phase());
                s.targets.push_back(t.target() ? t.target()->name() : "none");
            }
            seen.push_back(std::move(s));
        });
    }
    std::vector<std::string> listeners() const {
        std::vector<std::string> out;
        for (const Seen& s : seen) out.push_back(s.listener);
        return out;
    }
};

using Names = std::vector<std::string>;
using Phases = std::vector<TouchPhase>;

TEST_F(TouchProcessorTest, TouchBubblesFromItsTargetUpToTheStage) {
    touches.begin(0, {10, 10});
    EXPECT_EQ(listeners(), (Names{"left", "group", "stage"}));
    for (const Seen& s : seen) EXPECT_EQ(s.current, s.listener);
    EXPECT_EQ(seen[0].phases, Phases{TouchPhase::Began});
}

TEST_F(TouchProcessorTest, StopPropagationEndsTheBubblingAtThatListener) {
    (void)group.onTouch.connect([](TouchEvent& e) { e.stopPropagation(); });
    // The group's recording listener still logs the event; only the stage, next on the way up, is
    // cut off.
    touches.begin(0, {10, 10});
    EXPECT_EQ(listeners(), (Names{"left", "group"}));
}

TEST_F(TouchProcessorTest, TouchFollowsItsBeganTargetWhereverItMoves) {
    touches.begin(0, {10, 10});
    touches.move(0, {60, 10});    // over the right quad now
    touches.move(0, {500, 500});  // off the stage
    touches.end(0, {70, 20});
    // Four events heard by three listeners each. Entries 0 to 2 are the press, 3 to 5 and 6 to 8
    // the moves, 9 to 11 the release.
    ASSERT_EQ(seen.size(), 12u);
    for (const Seen& s : seen) {
        ASSERT_EQ(s.targets, Names{"left"});
        EXPECT_NE(s.listener, "right");
    }
    EXPECT_EQ(seen[3].phases, Phases{TouchPhase::Moved});
    EXPECT_EQ(seen[9].phases, Phases{TouchPhase::Ended});
    EXPECT_TRUE(touches.touches().empty()) << "an ended touch is removed after its dispatch";
}

TEST_F(TouchProcessorTest, MovePositionsAreKeptWithThePreviousOne) {
    Point where, before;
    (void)left.onTouch.connect([&](TouchEvent& e) {
        where = e.touches()[0].location(left);
        before = e.touches()[0].previousLocation(left);
    });
    // The listener overwrites both points at each event, so what is checked below is the state
    // after the move.
    touches.begin(0, {10, 10});
    touches.move(0, {15, 30});
    EXPECT_EQ(where, (Point{15, 30}));
    EXPECT_EQ(before, (Point{10, 10}));
}

TEST_F(TouchProcessorTest, HoverTargetsWhatLiesUnderThePointerAtEachMove) {
    touches.hover({10, 10});
    touches.hover({60, 10});
    // The left quad hears that the pointer left it, then the right one that it arrived.
    ASSERT_GE(seen.size(), 6u);
    // The first hover fills entries 0 to 2. The second fills 3 to 5 on the way up from the left
    // quad, then goes up from the right one starting at entry 6. Entry 3 already names the right
    // quad as target: the target has changed by the time the old one is told.
    EXPECT_EQ(seen[0].phases, Phases{TouchPhase::Hover});
    EXPECT_EQ(seen[0].targets, Names{"left"});
    EXPECT_EQ(seen[3].listener, "left");
    EXPECT_EQ(seen[3].targets, Names{"right"});
    EXPECT_EQ(seen[6].listener, "right");
    EXPECT_EQ(seen[6].targets, Names{"right"});
}

TEST_F(TouchProcessorTest, PressingAfterHoverBeginsATouchThatNoLongerHovers) {
    touches.hover({60, 10});
    // The press uses the mouse id, so it takes the place of the hover instead of adding a second
    // touch. It lands on the left quad, which is why the later move over the right one is still
    // heard by the left.
    touches.begin(TouchProcessor::kMouseId, {10, 10});
    seen.clear();
    touches.hover({60, 10});  // a motion with the button held is not a hover
    EXPECT_TRUE(seen.empty());
    touches.move(TouchProcessor::kMouseId, {60, 10});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].listener, "left");
    EXPECT_EQ(seen[0].phases, Phases{TouchPhase::Moved});
    touches.end(TouchProcessor::kMouseId, {60, 10});
    EXPECT_TRUE(touches.touches().empty());
}

TEST_F(TouchProcessorTest, HoverOutTellsTheHoveredObjectAndDropsTheHover) {
    touches.hover({10, 10});
    seen.clear();
    touches.hoverOut();
    EXPECT_EQ(listeners(), (Names{"left", "group", "stage"}));
    // The touch has already lost its target when the left quad is told; that is how a listener
    // recognises that the pointer is gone.
    EXPECT_EQ(seen[0].targets, Names{"none"});
    EXPECT_TRUE(touches.touches().empty());
}

TEST_F(TouchProcessorTest, SecondFingerIsListedAfterTheFirstWhichIsStationary) {
    touches.begin(3, {10, 10});
    touches.begin(7, {60, 10});
    ASSERT_EQ(seen.back().listener, "stage");
    // Touches are listed in the order they began.
    EXPECT_EQ(seen.back().ids, (std::vector<int>{3, 7}));
    EXPECT_EQ(seen.back().phases, (Phases{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(seen.back().targets, (Names{"left", "right"}));

    seen.clear();
    touches.move(3, {12, 12});
    EXPECT_EQ(seen.front().listener, "left");
    // The second finger was Began in the previous event and is Stationary in this one, without
    // having had an event of its own in between.
    EXPECT_EQ(seen.front().phases, (Phases{TouchPhase::Moved, TouchPhase::Stationary}));

    touches.end(3, {12, 12});
    ASSERT_EQ(touches.touches().size(), 1u);
    EXPECT_EQ(touches.touches()[0].id(), 7);
}

TEST_F(TouchProcessorTest, UntouchableObjectIsSkippedByTheHitTest) {
    left.setTouchable(false);
    touches.begin(0, {10, 10});
    // The group has no area of its own, so with the left quad skipped the point falls through to
    // the stage and the group hears nothing.
    EXPECT_EQ(listeners(), Names{"stage"});

    seen.clear();
    group.setTouchable(false);  // the whole group and its children
    touches.begin(1, {60, 10});
    EXPECT_EQ(listeners(), Names{"stage"});
}

TEST_F(TouchProcessorTest, TouchBeganOffTheStageReachesNoOneButIsStillListed) {
    touches.begin(0, {-5, 10});
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(touches.touches().size(), 1u);
    touches.begin(1, {10, 10});
    // The touch without a target keeps its place at index 0, so a listener must expect listed
    // touches that have no target.
    EXPECT_EQ(seen.front().targets, (Names{"none", "left"}));
}

// A target that leaves the stage mid-touch (a picture withdrawn under the finger) hands the rest
// of the touch to the nearest of its ancestors still on the stage, so whoever heard it begin
// hears it move and end.
TEST(TouchProcessorLeaving, TheRestOfATouchGoesToTheNearestAncestorStillOnTheStage) {
    struct Cas {
        const char* gone;  // what leaves the stage after the touch began
        // Looked at only when the lone quad leaves; the other cases destroy what they remove.
        bool destroyed;
        Names listeners;  // who hears the move and the end
    };
    const Cas cas[] = {
        {"lone", true, {"inner", "outer", "stage"}},
        {"lone", false, {"inner", "outer", "stage"}},
        {"inner", true, {"outer", "stage"}},  // an owned child: removing it destroys it
        {"outer", true, {"stage"}},
    };
    for (const Cas& c : cas) {
        Stage stage{100, 100};
        stage.setName("stage");
        // The outer container and the lone quad are owned by the test and the inner container by
        // its parent, so each can leave in its own way.
        auto outerOwner = std::make_unique<Container>();
        Container& outer = *outerOwner;
        outer.setName("outer");
        Container& inner = outer.emplaceChild<Container>();
        inner.setName("inner");
        auto loneOwner = std::make_unique<Quad>(10, 10);
        Quad& lone = *loneOwner;
        lone.setName("lone");
        inner.addChild(lone);
        stage.addChild(outer);
        TouchProcessor touches{stage};
        std::vector<std::string> heard, targets;
        std::vector<TouchPhase> phases;
        for (DisplayObject* o : std::initializer_list<DisplayObject*>{&lone, &inner, &outer, &stage})
            (void)o->onTouch.connect([&, o](TouchEvent& e) {
                heard.push_back(o->name());
                phases.push_back(e.touches()[0].phase());
                targets.push_back(e.touches()[0].target() ? e.touches()[0].target()->name() : "none");
                EXPECT_EQ(e.touchWithin(stage), &e.touches()[0]) << c.gone << ": the touch is still on the stage";
            });
        touches.begin(0, {5, 5});
        ASSERT_EQ(heard, (Names{"lone", "inner", "outer", "stage"}));

        // Held as a std::string so that the comparisons below are on text, not on pointers.
        const std::string gone = c.gone;
        if (gone == "lone") {
            if (c.destroyed)
                loneOwner.reset();
            else
                inner.removeChild(lone);
        } else if (gone == "inner") {
            outer.removeChild(inner);
        } else {
            // Destroying the outer container takes the inner one with it, while the lone quad
            // lives on under its own owner. Only the stage is left to hear the touch.
            outerOwner.reset();
        }
        // Drops what the press recorded, leaving only the move and the end to compare.
        heard.clear();
        phases.clear();
        targets.clear();
        touches.move(0, {60, 60});
        touches.end(0, {70, 70});
        // The move and the end each bubble through the same listeners, so the list is expected
        // twice: for "inner" that is outer, stage, outer, stage.
        Names both = c.listeners;
        both.insert(both.end(), c.listeners.begin(), c.listeners.end());
        EXPECT_EQ(heard, both) << c.gone;
        ASSERT_EQ(phases.size(), both.size());
        EXPECT_EQ(phases.front(), TouchPhase::Moved) << c.gone;
        EXPECT_EQ(phases.back(), TouchPhase::Ended) << c.gone;
        // The touch is retargeted, not merely rerouted: its target is now the first listener in
        // the list.
        for (const std::string& t : targets) EXPECT_EQ(t, c.listeners.front()) << c.gone;
        EXPECT_TRUE(touches.touches().empty());
    }
}

// A second finger's events list the first touch on the ancestor it fell back on.
TEST_F(TouchProcessorTest, AStationaryTouchWhoseTargetLeftIsListedOnItsAncestor) {
    Quad lone(10, 10);
    lone.setName("lone");
    // Below the left quad, which ends at y = 40, so the press at (5, 85) can only hit this one.
    lone.setPosition(0, 80);
    group.addChild(lone);
    touches.begin(0, {5, 85});
    group.removeChild(lone);
    seen.clear();
    touches.begin(1, {60, 10});
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().targets, (Names{"group", "right"}));
}

TEST_F(TouchProcessorTest, ListenerDestroyingAnAncestorStopsTheWalkSafely) {
    auto owner = std::make_unique<Container>();
    Container& box = *owner;
    Quad& inner = box.emplaceChild<Quad>(10, 10);
    box.setPosition(0, 80);
    stage.addChild(box);
    (void)inner.onTouch.connect([&](TouchEvent&) { owner.reset(); });
    // The listener deletes the box together with the inner quad, whose own signal is being fired
    // at that moment. The walk up must therefore not rely on the box still existing when it looks
    // for the next object.
    touches.begin(0, {5, 85});
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(listeners(), Names{"stage"}) << "the stage still hears of it; the destroyed box does not";
}

TEST_F(TouchProcessorTest, CancelAllEndsEveryTouchInProgress) {
    touches.begin(0, {10, 10});
    touches.begin(1, {60, 10});
    seen.clear();
    touches.cancelAll();
    EXPECT_TRUE(touches.touches().empty());
    // One event of three entries for each touch. The first ends while the second is still listed
    // as Stationary; the second then ends alone, since the first has been removed.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].phases, (Phases{TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_EQ(seen[3].phases, Phases{TouchPhase::Ended});
}

TEST_F(TouchProcessorTest, UnknownIdsAreIgnored) {
    touches.move(4, {10, 10});
    touches.end(4, {10, 10});
    // Nothing hovers here, so there is no one to tell.
    touches.hoverOut();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
