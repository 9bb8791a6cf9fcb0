/*
 * Drives tweens through a Juggler and checks the values they write, the order of their signals and
 * who may outlive whom. A test builds a target or a setter, configures the tween, adds it and then
 * advances the juggler by fixed steps, so that values can be worked out exactly. Some tweens
 * belong to the test and are added by reference, others are created and owned by the juggler. The
 * last tests change or destroy the tween from within its own callbacks.
 */
#include "engine/animation/Tween.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <vector>

#include "engine/animation/Juggler.hpp"
#include "engine/display/DisplayObject.hpp"

using engine::DisplayObject;
using engine::Juggler;
using engine::Tween;
using engine::TweenProperty;
namespace transitions = engine::transitions;

namespace {
// A 10 x 20 box, enough for the size properties.
class Box : public DisplayObject {
public:
    // Width and height are derived from these bounds, so an unscaled box measures 10 by 20, the
    // start values for the size cases below.
    engine::Rect boundsIn(const DisplayObject* space) const override {
        return transformationMatrixTo(space).transformRect({0, 0, 10, 20});
    }
    void render(engine::Renderer&, const engine::Matrix&, double) const override {}
};

// Reads a property back through the getters, so the test sees what reached the object and not what
// the tween believes it wrote.
double valueOf(const DisplayObject& o, TweenProperty p) {
    switch (p) {
        case TweenProperty::X: return o.x();
        case TweenProperty::Y: return o.y();
        case TweenProperty::ScaleX: return o.scaleX();
        case TweenProperty::ScaleY: return o.scaleY();
        case TweenProperty::Scale: return o.scaleY();  // set through both
        case TweenProperty::Rotation: return o.rotation();
        case TweenProperty::Alpha: return o.alpha();
        case TweenProperty::Width: return o.width();
        case TweenProperty::Height: return o.height();
    }
    return 0;
}
}  // namespace

TEST(Tween, AnimatesEachPropertyFromItsCurrentValue) {
    struct Case {
        const char* name;
        TweenProperty property;
        double end;
        double half;
    };
    // The half value is the midpoint between the start and the end: scaleX goes from 1 to 3 and
    // passes 2, width from 10 to 30 passes 20, height from 20 to 10 passes 15.
    const Case cases[] = {
        {"x", TweenProperty::X, 100, 50},
        {"y", TweenProperty::Y, -40, -20},
        {"scaleX", TweenProperty::ScaleX, 3, 2},
        {"scaleY", TweenProperty::ScaleY, 0, 0.5},
        {"scale", TweenProperty::Scale, 2, 1.5},
        {"rotation", TweenProperty::Rotation, std::numbers::pi, std::numbers::pi / 2},
        {"alpha", TweenProperty::Alpha, 0, 0.5},
        {"width", TweenProperty::Width, 30, 20},
        {"height", TweenProperty::Height, 10, 15},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Box box;
        Juggler juggler;
        // The duration is 2 s, so that each advance of 1 s below covers exactly half, and no
        // transition is given, which leaves the progress linear.
        Tween tween(box, 2.0);
        tween.animate(k.property, k.end);
        juggler.add(tween);
        juggler.advanceTime(1.0);
        EXPECT_NEAR(valueOf(box, k.property), k.half, 1e-9);
        juggler.advanceTime(1.0);
        EXPECT_NEAR(valueOf(box, k.property), k.end, 1e-9);
        EXPECT_TRUE(tween.isComplete());
    }
}

TEST(Tween, ReadsStartValuesWhenItStartsAndFollowsItsTransition) {
    Box box;
    Juggler juggler;
    // This tween is owned by the juggler, so the reference is good only until the tween finishes.
    Tween& tween = juggler.tween(box, 1.0, transitions::easeIn);
    tween.moveTo(80, 8).fadeTo(0).setDelay(0.5);
    tween.animate(TweenProperty::X, 100);  // the last end value counts

    juggler.advanceTime(0.25);
    EXPECT_EQ(box.x(), 0);  // still waiting
    box.setX(20);           // moved during the delay: this is where it starts from
    // One second has now passed, 0.5 s of it delay, so the tween is halfway and easeIn(0.5) =
    // 0.125. X runs from 20 to 100, giving 20 + 80 * 0.125 = 30.
    juggler.advanceTime(0.75);
    EXPECT_NEAR(box.x(), 20 + 80 * 0.125, 1e-9);
    EXPECT_NEAR(box.y(), 8 * 0.125, 1e-9);
    EXPECT_NEAR(box.alpha(), 1 - 0.125, 1e-9);
    // Progress is the value after the transition; the plain time ratio would be 0.5.
    EXPECT_NEAR(tween.progress(), 0.125, 1e-12);
}

TEST(Tween, CallsItsListenersAndLeavesItsJugglerBeforeOnComplete) {
    Box box;
    Juggler juggler;
    Tween tween(box, 1.0);
    tween.moveTo(10, 0);
    // One letter per signal keeps their relative order. A capital C would mean that the juggler
    // still held the tween when it completed.
    std::vector<char> log;
    (void)tween.onStart.connect([&] { log.push_back('s'); });
    (void)tween.onUpdate.connect([&] { log.push_back('u'); });
    (void)tween.onComplete.connect([&] { log.push_back(juggler.contains(tween) ? 'C' : 'c'); });
    juggler.add(tween);

    juggler.advanceTime(0.4);
    juggler.advanceTime(5.0);  // far past the end: lands on it exactly, once
    juggler.advanceTime(1.0);

    // One start, one update for each of the first two steps and one completion. The third step
    // adds nothing.
    EXPECT_EQ(log, (std::vector<char>{'s', 'u', 'u', 'c'}));
    EXPECT_DOUBLE_EQ(box.x(), 10);
    EXPECT_DOUBLE_EQ(tween.currentTime(), 1.0);
}

TEST(Tween, RepeatsBackAndForthWithARepeatDelay) {
    Box box;
    Juggler juggler;
    Tween tween(box, 1.0);
    tween.animate(TweenProperty::X, 10).setRepeatCount(3).setReverse(true).setRepeatDelay(0.5);
    int repeats = 0, completions = 0;
    (void)tween.onRepeat.connect([&] { ++repeats; });
    (void)tween.onComplete.connect([&] { ++completions; });
    juggler.add(tween);

    // Traced: the first run ends at 10, and the pause of 0.5 s holds it there. Two half steps
    // bring it back through 5 to 0, and another pause holds 0. The third run goes forward again,
    // through 7.5 at 0.75 s to 10.
    const double steps[] = {1.0, 0.5, 0.5, 0.5, 0.5, 0.75, 0.25};
    const double xs[] = {10, 10, 5, 0, 0, 7.5, 10};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        juggler.advanceTime(steps[i]);
        EXPECT_NEAR(box.x(), xs[i], 1e-9) << "after step " << i;
    }
    // Three runs have two gaps between them, and completion comes only after the last run.
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(juggler.contains(tween));
}

TEST(Tween, OneLongStepRunsEveryRepeat) {
    Box box;
    Juggler juggler;
    Tween tween(box, 1.0);
    tween.animate(TweenProperty::X, 10).setRepeatCount(4).setReverse(true);
    int repeats = 0;
    (void)tween.onRepeat.connect([&] { ++repeats; });
    juggler.add(tween);
    // 3.5 s finishes three runs and half of the fourth. Even runs go backwards, so the fourth is
    // on its way from 10 to 0 and stands at 5.
    juggler.advanceTime(3.5);
    EXPECT_EQ(repeats, 3);
    EXPECT_NEAR(box.x(), 5, 1e-9);
}

TEST(Tween, DestroyedTargetEndsTheTweenWithoutItsCallbacks) {
    auto box = std::make_unique<Box>();
    Juggler juggler;
    Tween tween(*box, 1.0);
    tween.moveTo(10, 10);
    int completions = 0;
    (void)tween.onComplete.connect([&] { ++completions; });
    juggler.add(tween);
    juggler.advanceTime(0.5);

    // The tween is halfway and still in the juggler, so the next advance has to notice that its
    // target is gone before writing to it.
    box.reset();
    juggler.advanceTime(0.25);

    EXPECT_TRUE(tween.isComplete());
    EXPECT_FALSE(juggler.contains(tween));
    EXPECT_EQ(tween.target(), nullptr);
    EXPECT_EQ(completions, 0);
}

TEST(Tween, TweensAPlainValueThroughASetter) {
    Juggler juggler;
    std::vector<double> seen;
    Tween& tween = juggler.tween([&](double v) { seen.push_back(v); }, 100, 200, 1.0);
    // Five steps but four values: the tween ends at 1.0 s and is gone by the fifth step.
    for (int i = 0; i < 5; ++i) juggler.advanceTime(0.25);
    EXPECT_EQ(seen, (std::vector<double>{125, 150, 175, 200}));
    (void)tween;  // owned, finished and freed: not to be touched any more
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Tween, ReusedTweenMayResetAndRestartFromItsCompletion) {
    Box box;
    Juggler juggler;
    Tween tween;
    int runs = 0;
    (void)tween.onComplete.connect([&] {
        // Runs 1 and 2 restart the tween, towards 0 after an odd run and 10 after an even one. The
        // third ends the chain, otherwise it would restart for ever. The listener is connected
        // once, so it has to survive reset().
        if (++runs == 3) return;
        tween.reset(box, 1.0);
        tween.animate(TweenProperty::X, runs % 2 ? 0 : 10);
        juggler.add(tween);
    });
    tween.reset(box, 1.0);
    tween.animate(TweenProperty::X, 10);
    juggler.add(tween);

    std::vector<double> xs;
    for (int i = 0; i < 8; ++i) {
        juggler.advanceTime(0.5);
        xs.push_back(box.x());
    }
    // Two steps a run: 5, 10 going out, 5, 0 coming back, 5, 10 going out again, then two steps
    // with nothing left to move.
    EXPECT_EQ(xs, (std::vector<double>{5, 10, 5, 0, 5, 10, 10, 10}));
    EXPECT_EQ(runs, 3);
}

// Under the address sanitizer this catches any use of the destroyed tween.
TEST(Tween, CallbacksMayDestroyTheirTween) {
    struct Case {
        const char* name;
        bool inSetter;
    };
    for (const Case k : {Case{"from onUpdate", false}, Case{"from the setter", true}}) {
        SCOPED_TRACE(k.name);
        Juggler juggler;
        auto tween = std::make_unique<Tween>();
        int calls = 0;
        // Here reset() is the tween's own method, reached with an arrow. With a dot, as in the
        // callbacks, it is the unique_ptr's and destroys the tween.
        tween->reset(
            [&](double) {
                ++calls;
                if (k.inSetter) tween.reset();
            },
            0, 1, 1.0);
        tween->setRepeatCount(0);
        (void)tween->onUpdate.connect([&] { tween.reset(); });
        juggler.add(*tween);
        // The step is five times the duration, so the tween may still have time to spend when the
        // callback destroys it. A single setter call shows that it stopped there.
        juggler.advanceTime(5.0);
        juggler.advanceTime(5.0);
        EXPECT_EQ(tween, nullptr);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(juggler.size(), 0u);
    }
}
