/*
 * Checks Touch and TouchEvent on their own, built by hand without a TouchProcessor: converting
 * stage points into an object's space, and finding the touch whose target lies inside a given
 * object.
 */
#include "engine/input/Touch.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/display/Quad.hpp"
#include "engine/display/Stage.hpp"

namespace {

using engine::Point;
using engine::Quad;
using engine::Touch;
using engine::TouchEvent;
using engine::TouchPhase;

TEST(TouchTest, LocationIsTheStagePointInTheGivenSpace) {
    engine::Stage stage(720, 1280);
    engine::Container game;
    Quad target(10, 10);
    stage.addChild(game);
    game.addChild(target);
    game.setPosition(100, 200);
    game.setScale(0.5);
    target.setPosition(20, 0);
    Touch touch(1, TouchPhase::Began, {110, 220}, target.weak());
    // The game's position comes off first, then its scale: (110 - 100) / 0.5 = 20 and (220 - 200)
    // / 0.5 = 40. The target sits 20 further right, hence x = 0 for it.
    EXPECT_EQ(touch.location(game), (Point{20, 40}));
    EXPECT_EQ(touch.location(target), (Point{0, 40}));
    EXPECT_EQ(touch.location(stage), (Point{110, 220}));
    touch.moveTo({120, 230});
    EXPECT_EQ(touch.location(game), (Point{40, 60}));
    EXPECT_EQ(touch.previousLocation(game), (Point{20, 40}));
}

TEST(TouchTest, TouchWithinFindsTheFirstTouchThatStartedInsideAndForgetsDestroyedTargets) {
    engine::Stage stage(100, 100);
    engine::Container panel, elsewhere;
    Quad button(10, 10);
    auto doomed = std::make_unique<Quad>(10, 10);
    stage.addChild(panel);
    stage.addChild(elsewhere);
    panel.addChild(button);
    panel.addChild(*doomed);
    // Must outlive the event, whose touchWithin returns pointers to these very elements.
    const std::vector<Touch> touches{Touch(1, TouchPhase::Moved, {1, 1}, doomed->weak()),
                                     Touch(2, TouchPhase::Stationary, {1, 1}, elsewhere.weak()),
                                     Touch(3, TouchPhase::Began, {5, 5}, button.weak())};
    const TouchEvent event(touches);
    EXPECT_EQ(event.touchWithin(panel), &touches[0]);
    EXPECT_EQ(event.touchWithin(stage), &touches[0]);
    EXPECT_EQ(event.touchWithin(elsewhere), &touches[1]);
    // The touch stays in the list but its weak target is now gone, so the search passes over it
    // and reaches the button's.
    doomed.reset();
    EXPECT_EQ(event.touchWithin(panel), &touches[2]);
    EXPECT_EQ(event.touchWithin(button), &touches[2]);
    Quad outsider(1, 1);
    EXPECT_EQ(event.touchWithin(outsider), nullptr);
}

}  // namespace
