#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <QPainterPathStroker>

#include <gtest/gtest.h>

namespace {

struct ShapeCase
{
    int code;
    QSizeF size;
    double lineWidth; // 0: filled
    QList<QPointF> covered;
    QList<QPointF> uncovered;
};

// What the shape paints: the path itself when filled, the band along the outline when
// stroked.
bool covers(const ShapeLayer& layer, QPointF point)
{
    if (layer.strokeColor().isValid()) {
        QPainterPathStroker stroker;
        stroker.setWidth(layer.lineWidth());
        return stroker.createStroke(layer.path()).contains(point);
    }
    return layer.path().contains(point);
}

} // namespace

TEST(IndicatorShapeLayerTest, EachCodeDrawsItsShape)
{
    const QSizeF square(40, 40);
    const QList<QPointF> compass { { 20, 0 }, { 40, 20 }, { 20, 40 }, { 0, 20 } };
    const ShapeCase cases[] = {
        { 0, square, 0, { { 20, 20 }, { 20, 1 }, { 1, 20 } }, { { 2, 2 }, { 38, 38 } } },
        { 1, square, 0, { { 20, 2 }, { 20, 9 } }, { { 20, 20 }, { 20, 38 }, { 2, 2 } } },
        { 2, square, 2, compass, { { 20, 20 }, { 20, 5 } } },
        { 3, square, 2, { { 20, 0 }, { 20, 40 } }, { { 0, 20 }, { 40, 20 }, { 20, 20 } } },
        { 4, square, 2, { { 0, 20 }, { 40, 20 } }, { { 20, 0 }, { 20, 40 }, { 20, 20 } } },
        { 5, square, 2, { { 0, 20 }, { 20, 40 }, { 40, 20 } }, { { 20, 0 }, { 20, 20 } } },
        { 6, square, 0, { { 1, 1 }, { 39, 39 }, { 1, 39 } }, {} },
        { 7, square, 0, { { 20, 25 }, { 5, 29 } }, { { 20, 5 }, { 20, 35 }, { 2, 12 } } },
        { 8,
            QSizeF(10, 30),
            0,
            { { 5, 15 }, { 5, 1 }, { 1, 15 } },
            { { 0.5, 0.5 }, { 9.5, 29.5 } } },
        { 9, square, 20, { { 20, 12 }, { 20, 1 }, { 39, 20 } }, { { 2, 2 } } },
        { 10, square, 2, compass, { { 20, 20 } } },
    };
    for (const ShapeCase& c : cases) {
        const auto layer = makeIndicatorShapeLayer(c.code, c.size, Qt::white);
        EXPECT_EQ(layer->frame(), QRectF(QPointF(0, 0), c.size)) << c.code;
        EXPECT_FALSE(layer->backgroundColor().isValid()) << c.code;
        if (c.lineWidth > 0) {
            EXPECT_FALSE(layer->fillColor().isValid()) << c.code;
            EXPECT_EQ(layer->strokeColor(), QColor(Qt::white)) << c.code;
            EXPECT_EQ(layer->lineWidth(), c.lineWidth) << c.code;
        } else {
            EXPECT_EQ(layer->fillColor(), QColor(Qt::white)) << c.code;
            EXPECT_FALSE(layer->strokeColor().isValid()) << c.code;
        }
        for (const QPointF& point : c.covered)
            EXPECT_TRUE(covers(*layer, point)) << c.code << " at " << point.x() << "," << point.y();
        for (const QPointF& point : c.uncovered)
            EXPECT_FALSE(covers(*layer, point))
                << c.code << " at " << point.x() << "," << point.y();
    }
}

TEST(IndicatorShapeLayerTest, PairedArcsAreTwoStrokesStartingWhereTheyShould)
{
    const auto topAndBottom = makeIndicatorShapeLayer(3, QSizeF(40, 40), Qt::white);
    const auto leftAndRight = makeIndicatorShapeLayer(4, QSizeF(40, 40), Qt::white);
    for (const ShapeLayer* layer : { topAndBottom.get(), leftAndRight.get() })
        EXPECT_EQ(layer->path().toSubpathPolygons().size(), 2);
    const double offset = 0.7071067811865476 * 20;
    EXPECT_NEAR(topAndBottom->path().elementAt(0).x, 20 - offset, 1e-9);
    EXPECT_NEAR(topAndBottom->path().elementAt(0).y, 20 - offset, 1e-9);
    EXPECT_NEAR(leftAndRight->path().elementAt(0).x, 20 - offset, 1e-9);
    EXPECT_NEAR(leftAndRight->path().elementAt(0).y, 20 + offset, 1e-9);
    // The ring of code 10 starts at the top, so a partial stroke grows from there.
    const auto fromTop = makeIndicatorShapeLayer(10, QSizeF(40, 40), Qt::white);
    EXPECT_NEAR(fromTop->path().elementAt(0).x, 20, 1e-9);
    EXPECT_NEAR(fromTop->path().elementAt(0).y, 0, 1e-9);
    EXPECT_NEAR(fromTop->path().pointAtPercent(0.25).x(), 40, 1e-6);
}

TEST(IndicatorShapeLayerTest, UnknownCodesDrawTheDisc)
{
    const auto disc = makeIndicatorShapeLayer(0, QSizeF(24, 24), Qt::red);
    for (int code : { -1, 11, 99 }) {
        const auto layer = makeIndicatorShapeLayer(code, QSizeF(24, 24), Qt::red);
        EXPECT_EQ(layer->path(), disc->path()) << code;
        EXPECT_EQ(layer->fillColor(), QColor(Qt::red)) << code;
    }
}
