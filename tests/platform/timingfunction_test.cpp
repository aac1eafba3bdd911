#include "platform/animation/timingfunction.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// The curve's y at x, found by walking the Bézier parameter in tiny steps: slow but
// independent of the solver under test.
double sampledValue(const TimingFunction& curve, double x)
{
    const QPointF p1 = curve.controlPoint1();
    const QPointF p2 = curve.controlPoint2();
    const auto coordinate = [](double a, double b, double t) {
        const double u = 1 - t;
        return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
    };
    constexpr int steps = 200000;
    double previousX = 0;
    double previousY = 0;
    for (int i = 1; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double cx = coordinate(p1.x(), p2.x(), t);
        const double cy = coordinate(p1.y(), p2.y(), t);
        if (cx >= x) {
            const double f = cx > previousX ? (x - previousX) / (cx - previousX) : 0;
            return previousY + f * (cy - previousY);
        }
        previousX = cx;
        previousY = cy;
    }
    return 1;
}

} // namespace

TEST(TimingFunctionTest, NamedCurvesHaveTheStandardControlPoints)
{
    struct Case
    {
        const char* name;
        QPointF c1;
        QPointF c2;
    };
    const Case cases[] = {
        { "linear", { 0, 0 }, { 1, 1 } },
        { "easeIn", { 0.42, 0 }, { 1, 1 } },
        { "easeOut", { 0, 0 }, { 0.58, 1 } },
        { "easeInEaseOut", { 0.42, 0 }, { 0.58, 1 } },
        { "default", { 0.25, 0.1 }, { 0.25, 1 } },
    };
    for (const Case& c : cases) {
        const auto curve = TimingFunction::named(QString::fromLatin1(c.name));
        ASSERT_TRUE(curve) << c.name;
        EXPECT_EQ(curve->controlPoint1(), c.c1) << c.name;
        EXPECT_EQ(curve->controlPoint2(), c.c2) << c.name;
    }
    EXPECT_EQ(TimingFunction::named(QStringLiteral("easeInOut")), std::nullopt);
    EXPECT_EQ(TimingFunction::named(QStringLiteral("Linear")), std::nullopt);
    EXPECT_EQ(TimingFunction(), TimingFunction::linear());
}

TEST(TimingFunctionTest, SolvedValuesMatchTheSampledCurve)
{
    const TimingFunction curves[] = {
        TimingFunction::easeIn(),
        TimingFunction::easeOut(),
        TimingFunction::easeInEaseOut(),
        TimingFunction::defaultCurve(),
        TimingFunction(0.2, 0.68, 0.18, 1.08), // overshoots past 1
        TimingFunction(0.09, 0.57, 0.49, 0.9),
        TimingFunction(0.5, 0.95, 0.25, 1.0),
        TimingFunction(0.4, 0.0, 0.2, 1.0),
        TimingFunction(1.0, 0.0, 0.0, 1.0), // flat in the middle: x barely moves
    };
    for (const TimingFunction& curve : curves) {
        for (double x : { 0.01, 0.1, 0.25, 0.5, 0.75, 0.9, 0.99 }) {
            EXPECT_NEAR(curve.valueAt(x), sampledValue(curve, x), 1e-4)
                << curve.controlPoint1().x() << "," << curve.controlPoint1().y() << " at " << x;
        }
    }
}

TEST(TimingFunctionTest, KnownPointsAndEnds)
{
    EXPECT_NEAR(TimingFunction::easeInEaseOut().valueAt(0.5), 0.5, 1e-9);
    EXPECT_NEAR(TimingFunction(1.0, 0.0, 0.0, 1.0).valueAt(0.5), 0.5, 1e-9);
    // Ease-in and ease-out mirror each other.
    EXPECT_NEAR(
        TimingFunction::easeIn().valueAt(0.3), 1 - TimingFunction::easeOut().valueAt(0.7), 1e-9);
    for (double x : { 0.0, 0.13, 0.5, 0.77, 1.0 })
        EXPECT_NEAR(TimingFunction::linear().valueAt(x), x, 1e-9);
    const TimingFunction overshoot(0.2, 0.68, 0.18, 1.08);
    EXPECT_GT(overshoot.valueAt(0.8), 1.0);
    for (const TimingFunction& curve : { TimingFunction::easeIn(), overshoot }) {
        EXPECT_EQ(curve.valueAt(-0.5), 0.0);
        EXPECT_EQ(curve.valueAt(0.0), 0.0);
        EXPECT_EQ(curve.valueAt(1.0), 1.0);
        EXPECT_EQ(curve.valueAt(7.0), 1.0);
        EXPECT_EQ(curve.valueAt(std::nan("")), 0.0);
    }
}
