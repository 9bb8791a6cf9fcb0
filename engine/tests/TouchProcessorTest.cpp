/*
 * Feeds made-up pointer input to a touch processor on a small stage and checks who hears it, in
 * what order and with which touches. The fixture's listeners turn each event into an entry of one
 * list, so a dispatch that bubbles from a quad through the group to the stage adds three entries,
 * and the tests pick their indices by that. The cases go from single touches and hovering to
 * several fingers, untouchable objects, cancelling, and objects destroyed while a touch or its
 * dispatch is under way.
 */
#include "engine/TouchProcessor.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Container.hpp"
#include "engine/Quad.hpp"
#include "engine/Stage.hpp"

using namespace engine;

namespace {

// What one listener saw of one event.
struct Seen {
    std::string listener;
    std::string current;
    // This list and the two after it run in parallel: the same index means the same touch of the
    // event.
    std::vector<int> ids;
    std::vector<TouchPhase> phases;
    std::vector<std::string> targets;
};

// A 100 x 100 stage with two quads side by side in a group: left (0..40) and right (50..90).
struct TouchProcessorTest : ::testing::Test {
    // The order of these members matters: the group and quads are created as children of the
    // stage, and the processor is built on it, so the stage has to exist first.
    Stage stage{100, 100};
    Container& group = stage.emplaceChild<Container>();
    Quad& left = group.emplaceChild<Quad>(40, 40);
    Quad& right = group.emplaceChild<Quad>(40, 40);
    TouchProcessor touches{stage};
    std::vector<Seen> seen;

    TouchProcessorTest() {
        group.setName("group");
        left.setName("left");
        right.setName("right");
        right.setX(50);
        listen(left);
        listen(right);
        listen(group);
        listen(stage);
        stage.setName("stage");
    }
    void listen(DisplayObject& object) {
        (void)object.onTouch.connect([this, &object](TouchEvent& event) {
            // Names are read when the event arrives, so the stage may be named after its listener
            // is connected. They are copied as strings, which keeps an entry readable after its
            // object is destroyed.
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
    // The stopping listener was connected after the fixture's recording one, so the group is still
    // logged and the stage is the first to miss the event.
    touches.begin(0, {10, 10});
    EXPECT_EQ(listeners(), (Names{"left", "group"}));
}

TEST_F(TouchProcessorTest, TouchFollowsItsBeganTargetWhereverItMoves) {
    touches.begin(0, {10, 10});
    touches.move(0, {60, 10});    // over the right quad now
    touches.move(0, {500, 500});  // off the stage
    touches.end(0, {70, 20});
    // Four inputs with three listeners each: entries 0 to 2 are Began, 3 to 8 Moved and 9 to 11
    // Ended. The target stays fixed even at (500, 500), where nothing could be hit.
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
    // The listener runs on both inputs and overwrites its values, so the checks see the move. The
    // left quad sits at the stage's origin, which makes its local coordinates equal to the
    // stage's.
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
    EXPECT_EQ(seen[0].phases, Phases{TouchPhase::Hover});
    EXPECT_EQ(seen[0].targets, Names{"left"});
    // This entry goes to the quad that was left, yet its touch already names the new target. A
    // listener can therefore tell that the pointer has gone by finding a target other than itself.
    EXPECT_EQ(seen[3].listener, "left");
    EXPECT_EQ(seen[3].targets, Names{"right"});
    EXPECT_EQ(seen[6].listener, "right");
    EXPECT_EQ(seen[6].targets, Names{"right"});
}

TEST_F(TouchProcessorTest, PressingAfterHoverBeginsATouchThatNoLongerHovers) {
    touches.hover({60, 10});
    // The press uses the mouse's id and so takes over the hovering touch. Its target is chosen
    // afresh at (10, 10), the left quad, not the right one that was hovered.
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
    // The last hovered object and its parents get the event, but the touch has no target any more.
    EXPECT_EQ(seen[0].targets, Names{"none"});
    EXPECT_TRUE(touches.touches().empty());
}

TEST_F(TouchProcessorTest, SecondFingerIsListedAfterTheFirstWhichIsStationary) {
    touches.begin(3, {10, 10});
    touches.begin(7, {60, 10});
    // The last entry is the stage's view of the second press. It lists both fingers in the order
    // they began, and finger 3 is Stationary because only finger 7 changed.
    ASSERT_EQ(seen.back().listener, "stage");
    EXPECT_EQ(seen.back().ids, (std::vector<int>{3, 7}));
    EXPECT_EQ(seen.back().phases, (Phases{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(seen.back().targets, (Names{"left", "right"}));

    seen.clear();
    touches.move(3, {12, 12});
    EXPECT_EQ(seen.front().listener, "left");
    EXPECT_EQ(seen.front().phases, (Phases{TouchPhase::Moved, TouchPhase::Stationary}));

    touches.end(3, {12, 12});
    ASSERT_EQ(touches.touches().size(), 1u);
    EXPECT_EQ(touches.touches()[0].id(), 7);
}

TEST_F(TouchProcessorTest, UntouchableObjectIsSkippedByTheHitTest) {
    left.setTouchable(false);
    touches.begin(0, {10, 10});
    // With the left quad out of the hit test, nothing in the group lies at (10, 10). The group has
    // no area of its own there, so the stage itself becomes the target and the group hears
    // nothing.
    EXPECT_EQ(listeners(), Names{"stage"});

    seen.clear();
    group.setTouchable(false);  // the whole group and its children
    // A new id, because touch 0 has not ended. The point is on the right quad, which is touchable
    // itself but is shut out by its parent.
    touches.begin(1, {60, 10});
    EXPECT_EQ(listeners(), Names{"stage"});
}

TEST_F(TouchProcessorTest, TouchBeganOffTheStageReachesNoOneButIsStillListed) {
    touches.begin(0, {-5, 10});
    EXPECT_TRUE(seen.empty());
    ASSERT_EQ(touches.touches().size(), 1u);
    touches.begin(1, {10, 10});
    // The processor still holds touch 0 without a target, so the event for touch 1 carries it
    // first.
    EXPECT_EQ(seen.front().targets, (Names{"none", "left"}));
}

TEST_F(TouchProcessorTest, TargetDestroyedMidTouchIsDispatchedToNoOne) {
    auto lone = std::make_unique<Quad>(10, 10);
    lone->setPosition(0, 80);
    stage.addChild(*lone);
    touches.begin(0, {5, 85});
    // Destroyed between press and move. The touch stays tracked until it ends, but its events go
    // to nobody: they do not fall back to the stage or to whatever now lies under the finger.
    lone.reset();
    seen.clear();
    touches.move(0, {6, 86});
    touches.end(0, {6, 86});
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(touches.touches().empty());
}

TEST_F(TouchProcessorTest, ListenerDestroyingAnAncestorStopsTheWalkSafely) {
    auto owner = std::make_unique<Container>();
    Container& box = *owner;
    Quad& inner = box.emplaceChild<Quad>(10, 10);
    box.setPosition(0, 80);
    stage.addChild(box);
    (void)inner.onTouch.connect([&](TouchEvent&) { owner.reset(); });
    // The point is inside the box at (0, 80). The inner quad's listener destroys the box and, with
    // it, the quad whose signal is being emitted, so the walk has to check that each object is
    // still alive before going on to it.
    touches.begin(0, {5, 85});
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(listeners(), Names{"stage"}) << "the stage still hears of it; the destroyed box does not";
}

TEST_F(TouchProcessorTest, CancelAllEndsEveryTouchInProgress) {
    touches.begin(0, {10, 10});
    touches.begin(1, {60, 10});
    seen.clear();
    // Touches end one after the other, each with its own dispatch of three entries. The first
    // lists touch 0 as Ended beside the Stationary touch 1, and the second lists touch 1 alone.
    touches.cancelAll();
    EXPECT_TRUE(touches.touches().empty());
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].phases, (Phases{TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_EQ(seen[3].phases, Phases{TouchPhase::Ended});
}

TEST_F(TouchProcessorTest, UnknownIdsAreIgnored) {
    // Neither id 4 nor a hover was ever started, so these calls find no touch, create none and
    // dispatch nothing.
    touches.move(4, {10, 10});
    touches.end(4, {10, 10});
    touches.hoverOut();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
