#include "platform/animation/basicanimation.h"
#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"

#include <QPainter>

#include <gtest/gtest.h>
#include <numbers>

namespace {

std::unique_ptr<ShapeLayer> square(const QRectF& frame, const QColor& color)
{
    auto layer = std::make_unique<ShapeLayer>();
    layer->setFrame(frame);
    QPainterPath path;
    path.addRect(QRectF(QPointF(0, 0), frame.size()));
    layer->setPath(path);
    layer->setFillColor(color);
    return layer;
}

QImage renderAt(const Layer& layer, double time, QSize size = { 40, 40 })
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    layer.render(painter, time);
    return image;
}

BasicAnimation toValue(const char* keyPath, AnimationValue value, double duration = 1)
{
    BasicAnimation animation(QString::fromLatin1(keyPath));
    animation.fromValue = value;
    animation.toValue = value;
    animation.duration = duration;
    return animation;
}

} // namespace

TEST(LayerTest, FrameIsPositionAndSize)
{
    Layer layer;
    layer.setFrame(QRectF(10, 20, 30, 40));
    EXPECT_EQ(layer.position(), QPointF(25, 40));
    EXPECT_EQ(layer.size(), QSizeF(30, 40));
    layer.setPosition(QPointF(0, 0));
    EXPECT_EQ(layer.frame(), QRectF(-15, -20, 30, 40));
}

TEST(LayerTest, AnimationsAreCopiedKeyedAndAppliedInOrder)
{
    Layer layer;
    BasicAnimation half = toValue("opacity", 0.5);
    layer.addAnimation(half, QStringLiteral("a"));
    half.toValue = 0.0;
    half.fromValue = 0.0; // changes the caller's object only
    EXPECT_NEAR(layer.presentation(0.5).opacity, 0.5, 1e-9);

    layer.addAnimation(toValue("opacity", 0.25), QStringLiteral("b"));
    EXPECT_NEAR(layer.presentation(0.5).opacity, 0.25, 1e-9); // the later one wins
    layer.addAnimation(toValue("opacity", 0.75), QStringLiteral("a"));
    EXPECT_EQ(layer.animationKeys(), (QStringList { QStringLiteral("b"), QStringLiteral("a") }));
    EXPECT_NEAR(layer.presentation(0.5).opacity, 0.75, 1e-9);
    EXPECT_EQ(layer.animation(QStringLiteral("c")), nullptr);
    // The model itself is never changed by sampling.
    EXPECT_EQ(layer.opacity(), 1.0);
}

TEST(LayerTest, FinishedAnimationsLeaveUnlessKept)
{
    Layer layer;
    BasicAnimation kept = toValue("opacity", 0.5);
    kept.fillMode = FillMode::forwards;
    BasicAnimation removed = kept;
    removed.keyPath = QStringLiteral("transform.scale");
    kept.removedOnCompletion = false;
    layer.addAnimation(kept, QStringLiteral("kept"));
    layer.addAnimation(removed, QStringLiteral("removed"));
    const LayerState after = layer.presentation(5);
    EXPECT_NEAR(after.opacity, 0.5, 1e-9);
    EXPECT_EQ(after.scale, 1.0);
}

TEST(LayerTest, RendersPresentationTransformOpacityAndSublayers)
{
    Layer host;
    host.setFrame(QRectF(0, 0, 40, 40));
    Layer& box = host.addSublayer(square(QRectF(0, 0, 10, 10), Qt::red));
    EXPECT_EQ(renderAt(host, 0).pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(renderAt(host, 0).pixelColor(15, 5).alpha(), 0);

    // Doubled about its centre (5, 5) and moved by (20, 20): it covers 15..35.
    box.addAnimation(toValue("transform.scale", 2.0), QStringLiteral("scale"));
    box.addAnimation(toValue("transform.translation", QPointF(20, 20)), QStringLiteral("move"));
    QImage moved = renderAt(host, 0.5);
    EXPECT_EQ(moved.pixelColor(5, 5).alpha(), 0);
    EXPECT_EQ(moved.pixelColor(16, 16), QColor(Qt::red));
    EXPECT_EQ(moved.pixelColor(34, 34), QColor(Qt::red));
    EXPECT_EQ(moved.pixelColor(36, 36).alpha(), 0);

    host.setOpacity(0.5);
    EXPECT_NEAR(renderAt(host, 0.5).pixelColor(25, 25).alphaF(), 0.5, 0.01);
}

TEST(LayerTest, SublayerRotationTurnsTheSublayersAboutTheCentre)
{
    Layer host;
    host.setFrame(QRectF(0, 0, 40, 40));
    host.addSublayer(square(QRectF(18, 0, 4, 10), Qt::blue)); // a bar at the top
    host.setSublayerRotation(std::numbers::pi / 2); // now on the right
    const QImage image = renderAt(host, 0);
    EXPECT_EQ(image.pixelColor(20, 5).alpha(), 0);
    EXPECT_EQ(image.pixelColor(35, 20), QColor(Qt::blue));
}

TEST(ShapeLayerTest, StrokesOnlyTheTrimmedPartOfTheOutline)
{
    auto line = std::make_unique<ShapeLayer>();
    line->setFrame(QRectF(0, 0, 40, 40));
    QPainterPath path;
    path.moveTo(0, 20);
    path.lineTo(40, 20);
    line->setPath(path);
    line->setFillColor(QColor());
    line->setStrokeColor(Qt::green);
    line->setLineWidth(4);
    line->setStrokeStart(0.25);
    line->setStrokeEnd(0.5);
    const QImage image = renderAt(*line, 0);
    EXPECT_EQ(image.pixelColor(5, 20).alpha(), 0);
    EXPECT_EQ(image.pixelColor(15, 20), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(25, 20).alpha(), 0);

    line->setStrokeEnd(0.25); // nothing left to stroke
    const QImage empty = renderAt(*line, 0);
    EXPECT_EQ(empty.pixelColor(10, 20).alpha(), 0);
}
