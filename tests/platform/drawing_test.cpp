#include "platform/drawing/drawing.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {
DrawingStroke stroke(DrawingStroke::Ink ink,
    std::initializer_list<QPointF> points,
    qreal width = 6.0,
    qreal pressure = 1.0,
    const QColor& color = Qt::black)
{
    DrawingStroke result(ink, color, width);
    for (QPointF point : points)
        result.addPoint({ point, pressure });
    return result;
}

DrawingStroke pen(std::initializer_list<QPointF> points, qreal width = 6.0, qreal pressure = 1.0)
{
    return stroke(DrawingStroke::Ink::Pen, points, width, pressure);
}

int alphaAt(const QImage& image, QPointF point)
{
    const qreal scale = image.devicePixelRatio();
    return qAlpha(
        image.pixel(static_cast<int>(point.x() * scale), static_cast<int>(point.y() * scale)));
}
} // namespace

struct BoundsCase
{
    const char* name;
    DrawingStroke stroke;
    QRectF expected;
};

// A failing row prints as its name.
void PrintTo(const BoundsCase& c, std::ostream* out)
{
    *out << c.name;
}

class DrawingBoundsTest : public ::testing::TestWithParam<BoundsCase>
{ };

TEST_P(DrawingBoundsTest, PaintedBoxCoversTheInkAndTheRoundCaps)
{
    Drawing drawing;
    drawing.append(GetParam().stroke);
    EXPECT_EQ(drawing.bounds(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Strokes,
    DrawingBoundsTest,
    ::testing::Values(BoundsCase { "dot", pen({ { 50, 50 } }), QRectF(47, 47, 6, 6) },
        BoundsCase { "line", pen({ { 10, 20 }, { 110, 20 } }), QRectF(7, 17, 106, 6) },
        BoundsCase {
            "backwards_diagonal", pen({ { 100, 100 }, { 40, 10 } }, 4.0), QRectF(38, 8, 64, 94) },
        // At no pressure a pen keeps 30 % of its width: 10 becomes 3.
        BoundsCase {
            "light_pen", pen({ { 0, 0 }, { 10, 0 } }, 10.0, 0.0), QRectF(-1.5, -1.5, 13, 3) },
        BoundsCase { "marker_ignores_pressure",
            stroke(DrawingStroke::Ink::Marker, { { 0, 0 }, { 10, 0 } }, 10.0, 0.0),
            QRectF(-5, -5, 20, 10) }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DrawingTest, BoundsAreTheUnionOfTheStrokesAndNullWithoutAny)
{
    Drawing drawing;
    EXPECT_TRUE(drawing.bounds().isNull());

    drawing.append(pen({ { 10, 10 } }, 2.0));
    drawing.append(pen({ { 100, 50 }, { 120, 60 } }, 2.0));
    EXPECT_EQ(drawing.bounds(), QRectF(9, 9, 112, 52));
}

TEST(DrawingTest, BadPointsAndEmptyStrokesAreNotKept)
{
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    DrawingStroke line(DrawingStroke::Ink::Pen, Qt::black, 4.0);
    line.addPoint({ QPointF(nan, 1), 1.0 });
    line.addPoint({ QPointF(1, inf), 1.0 });
    EXPECT_TRUE(line.isEmpty());
    line.addPoint({ QPointF(5, 5), 7.0 }); // pressure beyond 1 is clamped
    line.addPoint({ QPointF(6, 6), nan });
    ASSERT_EQ(line.points().size(), 2);
    EXPECT_EQ(line.points().at(0).pressure, 1.0);
    EXPECT_EQ(line.points().at(1).pressure, 1.0);

    Drawing drawing;
    drawing.append(DrawingStroke(DrawingStroke::Ink::Pen, Qt::black, 4.0));
    EXPECT_TRUE(drawing.isEmpty());
}

TEST(DrawingTest, EraserTakesWholeStrokesItTouchesOnly)
{
    Drawing drawing;
    drawing.append(pen({ { 0, 0 }, { 100, 0 } }, 4.0));
    drawing.append(pen({ { 0, 50 }, { 100, 50 } }, 4.0));
    drawing.append(pen({ { 200, 200 } }, 4.0));

    EXPECT_EQ(drawing.eraseStrokesNear(QPointF(50, 30), 5.0), 0);
    // 6 from the line's middle: within the eraser's 5 and the line's half width of 2.
    EXPECT_EQ(drawing.eraseStrokesNear(QPointF(50, 44), 5.0), 1);
    ASSERT_EQ(drawing.strokes().size(), 2);
    EXPECT_EQ(drawing.strokes().at(0).points().first().location, QPointF(0, 0));
    EXPECT_EQ(drawing.eraseStrokesNear(QPointF(202, 202), 2.0), 1); // a dot, from its edge
    EXPECT_EQ(drawing.strokes().size(), 1);
}

TEST(DrawingImageTest, PictureIsTransparentAwayFromTheStrokesAtTheGivenScale)
{
    Drawing drawing;
    drawing.append(pen({ { 20, 20 }, { 80, 20 } }, 6.0));
    const QRectF rect = drawing.bounds().adjusted(-5, -5, 5, 5); // (12, 12, 76, 16)
    const QImage picture = drawing.image(rect, 2.0);

    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.hasAlphaChannel());
    EXPECT_EQ(picture.size(), QSize(152, 32));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    EXPECT_EQ(picture.deviceIndependentSize(), rect.size());
    // The line's middle (50, 20) lies at (38, 8) of the picture.
    EXPECT_EQ(alphaAt(picture, QPointF(38, 8)), 255);
    EXPECT_EQ(alphaAt(picture, QPointF(1, 1)), 0);
    EXPECT_EQ(alphaAt(picture, QPointF(38, 14)), 0);
    EXPECT_EQ(alphaAt(picture, QPointF(75, 1)), 0);
}

TEST(DrawingImageTest, PenIsAntialiasedWithRoundCaps)
{
    Drawing drawing;
    drawing.append(pen({ { 10, 10 }, { 30, 10 } }, 7.0));
    const QImage picture = drawing.image(QRectF(0, 0, 40, 20), 1.0);
    // Past the end of the line by less than half its width: the cap; a square corner would be
    // inked where the round cap is not.
    EXPECT_EQ(alphaAt(picture, QPointF(32.5, 10.5)), 255);
    EXPECT_EQ(alphaAt(picture, QPointF(33.5, 13.5)), 0);
    // The edge of the line is partly covered.
    bool partlyCovered = false;
    for (int y = 0; y < picture.height(); ++y) {
        const int alpha = qAlpha(picture.pixel(20, y));
        partlyCovered = partlyCovered || (alpha > 0 && alpha < 255);
    }
    EXPECT_TRUE(partlyCovered);
}

TEST(DrawingImageTest, MarkerIsSeeThroughAndEvenWhereItCrossesItself)
{
    Drawing drawing;
    drawing.append(stroke(DrawingStroke::Ink::Marker,
        { { 10, 50 }, { 90, 50 }, { 50, 10 }, { 50, 90 } },
        10.0,
        1.0,
        Qt::red));
    const QImage picture = drawing.image(QRectF(0, 0, 100, 100), 1.0);
    const int once = alphaAt(picture, QPointF(20, 50));
    EXPECT_GT(once, 0);
    EXPECT_LT(once, 200);
    EXPECT_EQ(alphaAt(picture, QPointF(50, 50)), once); // the crossing
}

TEST(DrawingImageTest, EmptyRectangleOrBadScaleGivesNoPicture)
{
    Drawing drawing;
    drawing.append(pen({ { 5, 5 } }));
    EXPECT_TRUE(drawing.image(QRectF(), 2.0).isNull());
    EXPECT_TRUE(drawing.image(QRectF(0, 0, 10, 10), 0.0).isNull());
    EXPECT_TRUE(
        drawing.image(QRectF(0, 0, 10, 10), std::numeric_limits<qreal>::quiet_NaN()).isNull());
}
