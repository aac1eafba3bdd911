#include "platform/animation/timingfunction.h"

#include <algorithm>
#include <cmath>

namespace {

// One coordinate of the cubic Bézier with end points 0 and 1 at parameter t.
double bezier(double p1, double p2, double t)
{
    const double u = 1.0 - t;
    return 3.0 * u * u * t * p1 + 3.0 * u * t * t * p2 + t * t * t;
}

double bezierSlope(double p1, double p2, double t)
{
    const double u = 1.0 - t;
    return 3.0 * u * u * p1 + 6.0 * u * t * (p2 - p1) + 3.0 * t * t * (1.0 - p2);
}

constexpr double kEpsilon = 1e-9;

} // namespace

TimingFunction::TimingFunction(double c1x, double c1y, double c2x, double c2y)
    : m_c1x(std::clamp(c1x, 0.0, 1.0))
    , m_c1y(c1y)
    , m_c2x(std::clamp(c2x, 0.0, 1.0))
    , m_c2y(c2y)
{ }

TimingFunction TimingFunction::linear()
{
    return { 0.0, 0.0, 1.0, 1.0 };
}

TimingFunction TimingFunction::easeIn()
{
    return { 0.42, 0.0, 1.0, 1.0 };
}

TimingFunction TimingFunction::easeOut()
{
    return { 0.0, 0.0, 0.58, 1.0 };
}

TimingFunction TimingFunction::easeInEaseOut()
{
    return { 0.42, 0.0, 0.58, 1.0 };
}

TimingFunction TimingFunction::defaultCurve()
{
    return { 0.25, 0.1, 0.25, 1.0 };
}

std::optional<TimingFunction> TimingFunction::named(const QString& name)
{
    if (name == QLatin1String("linear"))
        return linear();
    if (name == QLatin1String("easeIn"))
        return easeIn();
    if (name == QLatin1String("easeOut"))
        return easeOut();
    if (name == QLatin1String("easeInEaseOut"))
        return easeInEaseOut();
    if (name == QLatin1String("default"))
        return defaultCurve();
    return std::nullopt;
}

double TimingFunction::valueAt(double x) const
{
    if (!(x > 0.0)) // also NaN
        return 0.0;
    if (x >= 1.0)
        return 1.0;
    // Control points on the diagonal make the straight line: exact, with no solving.
    if (m_c1x == m_c1y && m_c2x == m_c2y)
        return x;
    return bezier(m_c1y, m_c2y, curveParameterFor(x));
}

// Newton's method converges in a few steps on ordinary curves; flat stretches (a slope near
// zero) fall back to bisection, which always converges because x(t) never decreases.
double TimingFunction::curveParameterFor(double x) const
{
    double t = x;
    for (int i = 0; i < 8; ++i) {
        const double error = bezier(m_c1x, m_c2x, t) - x;
        if (std::abs(error) < kEpsilon)
            return t;
        const double slope = bezierSlope(m_c1x, m_c2x, t);
        if (std::abs(slope) < 1e-6)
            break;
        t -= error / slope;
        if (t < 0.0 || t > 1.0)
            break;
    }
    double low = 0.0;
    double high = 1.0;
    t = x;
    for (int i = 0; i < 60 && high - low > kEpsilon; ++i) {
        if (bezier(m_c1x, m_c2x, t) < x)
            low = t;
        else
            high = t;
        t = (low + high) / 2.0;
    }
    return t;
}
