#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// A cubic Bézier easing curve from (0, 0) to (1, 1) through two control points, mapping the
// fraction of elapsed time to the fraction of progress. The control points' y may leave [0, 1]
// (an overshoot); their x must lie in [0, 1] so that the curve is a function of time.
class TimingFunction
{
public:
    TimingFunction() = default; // linear
    TimingFunction(double c1x, double c1y, double c2x, double c2y);

    [[nodiscard]] static TimingFunction linear();
    [[nodiscard]] static TimingFunction easeIn();
    [[nodiscard]] static TimingFunction easeOut();
    [[nodiscard]] static TimingFunction easeInEaseOut();
    // The curve of animations that name none: a gentle ease with a quick start.
    [[nodiscard]] static TimingFunction defaultCurve();
    // "linear", "easeIn", "easeOut", "easeInEaseOut" or "default"; nothing for any other name.
    [[nodiscard]] static std::optional<TimingFunction> named(const QString& name);

    [[nodiscard]] QPointF controlPoint1() const { return { m_c1x, m_c1y }; }
    [[nodiscard]] QPointF controlPoint2() const { return { m_c2x, m_c2y }; }

    // Progress at the time fraction x; x is clamped to [0, 1].
    [[nodiscard]] double valueAt(double x) const;

    bool operator==(const TimingFunction& other) const = default;

private:
    [[nodiscard]] double curveParameterFor(double x) const;

    double m_c1x = 0.0;
    double m_c1y = 0.0;
    double m_c2x = 1.0;
    double m_c2y = 1.0;
};
