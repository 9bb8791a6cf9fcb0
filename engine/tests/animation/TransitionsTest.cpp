/*
 * Checks the easing curves as plain functions from progress to value. A table of curves is tested
 * for its end points and for a smooth middle, a few curves are compared with values worked out by
 * hand, and a sampled range shows which ones overshoot.
 */
#include "engine/animation/Transitions.hpp"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Transition;
namespace t = engine::transitions;

namespace {
struct Named {
    const char* name;
    Transition f;
};
// The end point test walks this table, so a new curve gets that check only once it is listed here.
// The name serves just to identify the curve in a failure.
const Named kAll[] = {
    {"linear", t::linear},
    {"easeIn", t::easeIn},
    {"easeOut", t::easeOut},
    {"easeInOut", t::easeInOut},
    {"easeOutIn", t::easeOutIn},
    {"easeInBack", t::easeInBack},
    {"easeOutBack", t::easeOutBack},
    {"easeInOutBack", t::easeInOutBack},
    {"easeInElastic", t::easeInElastic},
    {"easeOutElastic", t::easeOutElastic},
    {"easeInOutElastic", t::easeInOutElastic},
    {"easeInBounce", t::easeInBounce},
    {"easeOutBounce", t::easeOutBounce},
    {"easeInOutBounce", t::easeInOutBounce},
};

// Lowest and highest value over [0, 1].
std::pair<double, double> range(Transition f) {
    // Both limits start far outside what a curve returns, so the first sample replaces them.
    double lo = 1e9, hi = -1e9;
    // The bound is inclusive: 1001 samples, with 0 and 1 themselves among them.
    for (int i = 0; i <= 1000; ++i) {
        const double v = f(i / 1000.0);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    return {lo, hi};
}
}  // namespace

TEST(Transitions, EveryOneStartsAtZeroEndsAtOneAndIsContinuousAtItsMiddle) {
    for (const Named& n : kAll) {
        SCOPED_TRACE(n.name);
        EXPECT_NEAR(n.f(0.0), 0.0, 1e-9);
        EXPECT_NEAR(n.f(1.0), 1.0, 1e-9);
        // The combined curves join their two halves without a jump.
        EXPECT_NEAR(n.f(0.5 - 1e-9), n.f(0.5 + 1e-9), 1e-6);
    }
}

TEST(Transitions, ShapesAtKnownPoints) {
    struct Case {
        const char* name;
        Transition f;
        double t;
        double expected;
    };
    // The plain curves are cubic: easeIn(0.5) = 0.5^3 = 0.125 and easeOut(0.5) = 1 - 0.125 =
    // 0.875. A combined curve runs each half at double speed and half height, so easeInOut(0.25) =
    // 0.125 / 2 = 0.0625 and easeOutIn(0.25) = 0.875 / 2 = 0.4375.
    const Case cases[] = {
        {"linear", t::linear, 0.3, 0.3},
        {"easeIn", t::easeIn, 0.5, 0.125},
        {"easeOut", t::easeOut, 0.5, 0.875},
        {"easeInOut quarter", t::easeInOut, 0.25, 0.0625},
        {"easeInOut half", t::easeInOut, 0.5, 0.5},
        {"easeOutIn quarter", t::easeOutIn, 0.25, 0.4375},
        {"easeOutBounce first landing", t::easeOutBounce, 1 / 2.75, 1.0},
        {"easeOutBounce second landing", t::easeOutBounce, 2 / 2.75, 1.0},
        {"easeInBounce mirrors", t::easeInBounce, 0.3, 1 - t::easeOutBounce(0.7)},
    };
    for (const Case& k : cases) EXPECT_NEAR(k.f(k.t), k.expected, 1e-9) << k.name;
}

TEST(Transitions, BackAndElasticLeaveTheUnitRangeOnTheirSide) {
    struct Case {
        const char* name;
        Transition f;
        bool under;  // goes below 0
        bool over;   // goes above 1
    };
    const Case cases[] = {
        {"easeIn", t::easeIn, false, false},
        {"easeOutBounce", t::easeOutBounce, false, false},
        {"easeInBack", t::easeInBack, true, false},
        {"easeOutBack", t::easeOutBack, false, true},
        {"easeInOutBack", t::easeInOutBack, true, true},
        {"easeInElastic", t::easeInElastic, true, false},
        {"easeOutElastic", t::easeOutElastic, false, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto [lo, hi] = range(k.f);
        // Compares truth values, so a curve fails for leaving the range unexpectedly and also for
        // staying inside when it should overshoot. The 1e-6 margin keeps rounding at the ends from
        // counting.
        EXPECT_EQ(lo < -1e-6, k.under);
        EXPECT_EQ(hi > 1 + 1e-6, k.over);
    }
}
