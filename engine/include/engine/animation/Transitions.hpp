#pragma once

namespace engine {

// Maps the linear progress of a tween (0 to 1) to the progress of its values. Every transition
// gives 0 at 0 and 1 at 1; some leave [0, 1] in between (back, elastic).
using Transition = double (*)(double);

namespace transitions {

double linear(double t);

// Cubic.
double easeIn(double t);
double easeOut(double t);
double easeInOut(double t);
double easeOutIn(double t);

// Overshoots (out) or winds up (in) before settling.
double easeInBack(double t);
double easeOutBack(double t);
double easeInOutBack(double t);

double easeInElastic(double t);
double easeOutElastic(double t);
double easeInOutElastic(double t);

double easeInBounce(double t);
double easeOutBounce(double t);
double easeInOutBounce(double t);

}  // namespace transitions
}  // namespace engine
