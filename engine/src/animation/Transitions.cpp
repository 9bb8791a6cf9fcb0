/*
 * Easing curves that map elapsed time from 0 to 1 onto progress that starts at 0 and ends at 1.
 * Some leave that range on the way, so users must accept progress below 0 or above 1. The in-out
 * and out-in forms join two curves at half time.
 */
#include "engine/animation/Transitions.hpp"

#include <cmath>
#include <numbers>

namespace engine::transitions {

namespace {
constexpr double kBack = 1.70158;

// Builds the in-out and out-in variants from an in and an out curve: half the time each.
template <Transition First, Transition Second>
double combined(double t) {
    if (t < 0.5) return 0.5 * First(t * 2.0);
    return 0.5 * Second(t * 2.0 - 1.0) + 0.5;
}
}  // namespace

double linear(double t) { return t; }

double easeIn(double t) { return t * t * t; }

double easeOut(double t) {
    const double u = t - 1.0;
    return u * u * u + 1.0;
}

// At 0.25 this gives half of easeIn(0.5), 0.0625; at 0.75 it gives 0.5 + half of easeOut(0.5),
// 0.9375.
double easeInOut(double t) { return combined<easeIn, easeOut>(t); }
double easeOutIn(double t) { return combined<easeOut, easeIn>(t); }

// Dips below 0 first: about -0.088 at 0.5.
double easeInBack(double t) { return t * t * ((kBack + 1.0) * t - kBack); }

double easeOutBack(double t) {
    const double u = t - 1.0;
    return u * u * ((kBack + 1.0) * u + kBack) + 1.0;
}

double easeInOutBack(double t) { return combined<easeInBack, easeOutBack>(t); }

double easeInElastic(double t) {
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    constexpr double p = 0.3;
    constexpr double s = p / 4.0;
    const double u = t - 1.0;
    return -std::pow(2.0, 10.0 * u) * std::sin((u - s) * (2.0 * std::numbers::pi) / p);
}

double easeOutElastic(double t) {
    // The formula misses its end by about 0.0005 at 1, so both ends are returned exactly.
    if (t <= 0.0 || t >= 1.0) return t <= 0.0 ? 0.0 : 1.0;
    constexpr double p = 0.3;
    constexpr double s = p / 4.0;
    return std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * std::numbers::pi) / p) + 1.0;
}

double easeInOutElastic(double t) { return combined<easeInElastic, easeOutElastic>(t); }

double easeOutBounce(double t) {
    constexpr double s = 7.5625;
    constexpr double p = 2.75;
    if (t < 1.0 / p) return s * t * t;
    if (t < 2.0 / p) {
        t -= 1.5 / p;
        return s * t * t + 0.75;
    }
    if (t < 2.5 / p) {
        t -= 2.25 / p;
        return s * t * t + 0.9375;
    }
    // The last of four parabolas: at 1, 7.5625 * (0.125 / 2.75)² is 0.015625, which with 0.984375
    // makes 1.
    t -= 2.625 / p;
    return s * t * t + 0.984375;
}

double easeInBounce(double t) { return 1.0 - easeOutBounce(1.0 - t); }

double easeInOutBounce(double t) { return combined<easeInBounce, easeOutBounce>(t); }

}  // namespace engine::transitions
