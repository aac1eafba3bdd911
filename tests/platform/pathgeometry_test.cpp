#include "platform/animation/pathgeometry.h"

#include <gtest/gtest.h>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

} // namespace

TEST(PathGeometryTest, SweepFollowsTheDirection)
{
    struct Case
    {
        double start;
        double end;
        bool clockwise;
        double sweep;
    };
    const Case cases[] = {
        { 0, 2 * pi, false, -2 * pi }, // a full circle either way
        { 0, 2 * pi, true, 2 * pi },
        { -pi / 2, 3 * pi / 2, true, 2 * pi },
        { -3 * pi / 4, -pi / 4, true, pi / 2 }, // over the top
        { -3 * pi / 4, -pi / 4, false, -3 * pi / 2 }, // round the bottom
        { -5 * pi / 4, -7 * pi / 4, false, -pi / 2 },
        { -pi / 6, -5 * pi / 6, false, -2 * pi / 3 },
        { 3 * pi / 4, 5 * pi / 4, true, pi / 2 },
        { 1, 1, true, 0 },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PathGeometry::arcSweep(c.start, c.end, c.clockwise), c.sweep, 1e-9)
            << c.start << " to " << c.end << (c.clockwise ? " clockwise" : " anticlockwise");
    }
}

TEST(PathGeometryTest, ArcsTurnClockwiseOnScreenForIncreasingAngles)
{
    QPainterPath quarter;
    PathGeometry::appendArc(quarter, { 20, 20 }, 10, -3 * pi / 4, -pi / 4, true);
    EXPECT_NEAR(quarter.pointAtPercent(0.5).x(), 20, 1e-6);
    EXPECT_NEAR(quarter.pointAtPercent(0.5).y(), 10, 1e-6); // the top, y pointing down
    EXPECT_NEAR(quarter.pointAtPercent(0).x(), 20 - 7.0710678, 1e-6);
    EXPECT_NEAR(quarter.pointAtPercent(1).x(), 20 + 7.0710678, 1e-6);

    QPainterPath rest;
    PathGeometry::appendArc(rest, { 20, 20 }, 10, -3 * pi / 4, -pi / 4, false);
    EXPECT_NEAR(rest.pointAtPercent(0.5).y(), 30, 1e-6); // the long way, through the bottom

    // A second arc joins the first with a straight line.
    QPainterPath joined;
    PathGeometry::appendArc(joined, { 0, 0 }, 10, 0, pi / 2, true);
    PathGeometry::appendArc(joined, { 0, 0 }, 10, pi, 3 * pi / 2, true);
    EXPECT_EQ(joined.toSubpathPolygons().size(), 1);
}

TEST(PathGeometryTest, TrimmedKeepsTheRequestedShareOfTheLength)
{
    QPainterPath ring;
    PathGeometry::appendArc(ring, { 0, 0 }, 10, -pi / 2, 3 * pi / 2, true);
    EXPECT_EQ(PathGeometry::trimmed(ring, 0, 1), ring);
    EXPECT_TRUE(PathGeometry::trimmed(ring, 0.6, 0.6).isEmpty());
    EXPECT_TRUE(PathGeometry::trimmed(ring, 0.8, 0.2).isEmpty());

    const QPainterPath quarter = PathGeometry::trimmed(ring, 0, 0.25);
    EXPECT_NEAR(quarter.length(), ring.length() / 4, 0.05);
    EXPECT_NEAR(quarter.pointAtPercent(0).y(), -10, 1e-6); // starts at the top
    EXPECT_NEAR(quarter.pointAtPercent(1).x(), 10, 0.01); // ends at the right

    // Across two subpaths the share counts both lengths.
    QPainterPath two;
    two.moveTo(0, 0);
    two.lineTo(10, 0);
    two.moveTo(0, 5);
    two.lineTo(10, 5);
    const QPainterPath middle = PathGeometry::trimmed(two, 0.25, 0.75);
    EXPECT_NEAR(middle.length(), 10, 1e-6);
    EXPECT_EQ(middle.toSubpathPolygons().size(), 2);
}
