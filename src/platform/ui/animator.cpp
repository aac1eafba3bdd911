#include "platform/ui/animator.h"

#include "platform/mainqueue.h"
#include "platform/ui/animationspeed.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {

// The x or y of a cubic Bezier from (0, 0) to (1, 1) with control values a and b at s.
qreal bezier(qreal a, qreal b, qreal s)
{
    const qreal inv = 1 - s;
    return 3 * inv * inv * s * a + 3 * inv * s * s * b + s * s * s;
}

// The platform's timing curves are cubic Beziers; solve x(s) = t for s, then give y(s).
qreal cubicTiming(qreal x1, qreal y1, qreal x2, qreal y2, qreal t)
{
    qreal low = 0;
    qreal high = 1;
    qreal s = t;
    for (int i = 0; i < 40; ++i) {
        s = (low + high) / 2;
        if (bezier(x1, x2, s) < t)
            low = s;
        else
            high = s;
    }
    return bezier(y1, y2, s);
}

using Curve = std::function<qreal(qreal)>;

void run(QObject* context,
    double duration,
    double delay,
    Curve curve,
    Animator::Step step,
    Animator::Completion completion)
{
    QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    auto alive = [guard, guarded] {
        return !guarded || !guard.isNull();
    };

    if (AnimationSpeed::isInstant() || duration <= 0) {
        if (AnimationSpeed::isInstant() || delay <= 0) {
            if (step)
                step(1.0);
            MainQueue::async([alive, completion = std::move(completion)] {
                if (alive() && completion)
                    completion(true);
            });
            return;
        }
    }

    QObject* owner = context ? context : QCoreApplication::instance();
    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(std::max(1, static_cast<int>(std::lround(duration * 1000))));
    QObject::connect(animation,
        &QVariantAnimation::valueChanged,
        animation,
        [step, curve](const QVariant& value) {
            if (step)
                step(curve(value.toReal()));
        });
    QObject::connect(animation,
        &QVariantAnimation::finished,
        animation,
        [animation, alive, completion = std::move(completion)] {
            animation->deleteLater();
            if (alive() && completion)
                completion(true);
        });
    const int delayMs = static_cast<int>(std::lround(std::max(0.0, delay) * 1000));
    if (delayMs == 0) {
        animation->start();
        return;
    }
    QTimer::singleShot(delayMs, animation, [animation] { animation->start(); });
}

} // namespace

qreal Animator::ease(AnimationCurve curve, qreal t)
{
    t = std::clamp<qreal>(t, 0, 1);
    switch (curve) {
    case AnimationCurve::Linear:
        return t;
    case AnimationCurve::EaseIn:
        return cubicTiming(0.42, 0, 1, 1, t);
    case AnimationCurve::EaseOut:
        return cubicTiming(0, 0, 0.58, 1, t);
    case AnimationCurve::EaseInOut:
        return cubicTiming(0.42, 0, 0.58, 1, t);
    }
    return t;
}

qreal Animator::spring(double damping, double velocity, double duration, qreal t)
{
    t = std::clamp<qreal>(t, 0, 1);
    if (t >= 1)
        return 1;
    const double zeta = std::clamp(damping, 0.05, 1.0);
    const double seconds = std::max(duration, 0.01);
    // Chosen so that the motion has settled to a thousandth when the duration ends.
    const double omega = std::log(1000.0) / (zeta * seconds);
    const double time = t * seconds;
    const double decay = std::exp(-zeta * omega * time);
    if (zeta >= 1.0)
        return 1 - decay * (1 + (omega - velocity) * time);
    const double omegaD = omega * std::sqrt(1 - zeta * zeta);
    return 1
        - decay
        * (std::cos(omegaD * time)
            + ((zeta * omega - velocity) / omegaD) * std::sin(omegaD * time));
}

void Animator::animate(QObject* context, const Options& options, Step step, Completion completion)
{
    const AnimationCurve curve = options.curve;
    run(
        context,
        options.duration,
        options.delay,
        [curve](qreal t) { return ease(curve, t); },
        std::move(step),
        std::move(completion));
}

void Animator::animateSpring(QObject* context,
    double duration,
    double damping,
    double velocity,
    Step step,
    Completion completion)
{
    run(
        context,
        duration,
        0.0,
        [=](qreal t) { return spring(damping, velocity, duration, t); },
        std::move(step),
        std::move(completion));
}
