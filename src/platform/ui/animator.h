#pragma once

#include "platform/ui/uikittypes.h"

#include <QtGlobal>

#include <functional>

class QObject;

// Time-based animations of the ui kit, the block animations of the platform: a step function
// is called with the eased progress (0 to 1) on every frame, and the completion once at the
// end. Both stop silently when the context object is destroyed.
//
// The completion always runs later than the call to animate(), also with a zero duration or
// with instant animations switched on (AnimationSpeed), so the order of completions is the
// order in which the animations were started.
namespace Animator {
using Step = std::function<void(qreal progress)>;
using Completion = std::function<void(bool finished)>;

struct Options
{
    double duration = 0.3; // seconds
    double delay = 0.0; // seconds before the first step
    AnimationCurve curve = AnimationCurve::EaseInOut;
};

void animate(QObject* context, const Options& options, Step step, Completion completion = {});

// A spring that settles on 1: the platform's damped spring (damping ratio 0 to 1, initial
// velocity in units of the distance per second).
void animateSpring(QObject* context,
    double duration,
    double damping,
    double velocity,
    Step step,
    Completion completion = {});

// The eased progress of a curve at linear time t in [0, 1].
[[nodiscard]] qreal ease(AnimationCurve curve, qreal t);
[[nodiscard]] qreal spring(double damping, double velocity, double duration, qreal t);
} // namespace Animator
