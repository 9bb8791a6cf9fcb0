/*
 * Checks how a stage answers hit tests and how objects learn that they have joined or left it. The
 * signal tests share one small tree, built off the stage, and a log that every object in it writes
 * to. Each test then changes the tree and compares the log's exact order, since parents are
 * expected before their children.
 */
#include "engine/display/Stage.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/Quad.hpp"

namespace {

using engine::Container;
using engine::DisplayObject;
using engine::Quad;
using engine::Stage;

// Notes every stage signal of the objects it watches, as "+name" or "-name".
class StageLog {
public:
    // Each listener copies the name but writes to this one log, so entries from different objects
    // keep the order in which the signals fired.
    void watch(DisplayObject& o, std::string name) {
        (void)o.onAddedToStage.connect([this, name] { entries.push_back("+" + name); });
        (void)o.onRemovedFromStage.connect([this, name] { entries.push_back("-" + name); });
    }
    // Reading also empties the log, so each check sees only what happened since the previous one.
    std::vector<std::string> take() { return std::exchange(entries, {}); }
    std::vector<std::string> entries;
};

using Entries = std::vector<std::string>;

TEST(StageTest, HitTestGivesAtLeastTheStageInsideItsRectangle) {
    Stage stage(100, 200);
    Quad button(10, 10);
    stage.addChild(button);
    button.setPosition(50, 50);
    EXPECT_EQ(stage.hitTest({55, 55}), &button);
    EXPECT_EQ(stage.hitTest({5, 5}), &stage);
    EXPECT_EQ(stage.hitTest({99.5, 199.5}), &stage);
    // The right edge is exclusive: x = 99.5 is inside a stage 100 wide, x = 100 is not.
    EXPECT_EQ(stage.hitTest({100, 5}), nullptr);
    EXPECT_EQ(stage.hitTest({5, -1}), nullptr);
    stage.setTouchable(false);
    EXPECT_EQ(stage.hitTest({55, 55}), nullptr);
}

class StageSignalTest : public testing::Test {
protected:
    void SetUp() override {
        group.addChild(leaf);
        group.addChild(inner);
        inner.addChild(deep);
        log.watch(group, "group");
        log.watch(leaf, "leaf");
        log.watch(inner, "inner");
        log.watch(deep, "deep");
    }
    Stage stage{100, 100};
    Container group, inner;
    Quad leaf, deep;
    StageLog log;
};

TEST_F(StageSignalTest, TheWholeSubtreeIsToldWhenItJoinsOrLeavesTheStage) {
    Container offStage;
    offStage.addChild(group);
    EXPECT_TRUE(log.take().empty());
    EXPECT_EQ(deep.stage(), nullptr);
    stage.addChild(offStage);
    EXPECT_EQ(log.take(), (Entries{"+group", "+leaf", "+inner", "+deep"}));
    EXPECT_EQ(deep.stage(), &stage);
    offStage.removeChild(group);
    EXPECT_EQ(log.take(), (Entries{"-group", "-leaf", "-inner", "-deep"}));
}

TEST_F(StageSignalTest, MovingWithinTheStageIsSilent) {
    Container other;
    stage.addChild(other);
    stage.addChild(group);
    // Drops the entries from joining, so that only the moves below are judged.
    log.take();
    other.addChild(group);
    stage.setChildIndex(other, 0);
    EXPECT_TRUE(log.take().empty());
}

TEST_F(StageSignalTest, ListenersReshapingTheTreeOnlyReachObjectsStillThere) {
    (void)group.onAddedToStage.connect([this] { inner.removeFromParent(); });
    stage.addChild(group);
    // inner was on the stage for a moment, so it is told it left; it is never told it joined.
    EXPECT_EQ(log.take(), (Entries{"+group", "-inner", "-deep", "+leaf"}));
    EXPECT_EQ(inner.stage(), nullptr);
}

TEST_F(StageSignalTest, ADestroyedContainerTellsTheBorrowedObjectsBelowThatTheyLeave) {
    auto holder = std::make_unique<Container>();
    auto& owned = holder->emplaceChild<Container>();
    owned.addChild(deep);
    holder->addChild(leaf);
    stage.addChild(*holder);
    log.take();
    // The holder owns the container it emplaced, while leaf and deep belong to the fixture and
    // must outlive it, detached.
    holder.reset();
    EXPECT_EQ(log.take(), (Entries{"-leaf", "-deep"}));
    EXPECT_EQ(leaf.parent(), nullptr);
    EXPECT_EQ(deep.parent(), nullptr);
}

}  // namespace
