#include "ui/indicators/indicatoranimationballtrianglepath.h"

#include "platform/animation/layer.h"
#include "platform/animation/shapelayer.h"
#include "ui/indicators/indicatoranimationsupport.h"
#include "ui/indicators/indicatorshapelayer.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QString shortest(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QPointF parsePoint(const QString& text)
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\{\s*([^,{}\s]+)\s*,\s*([^,{}\s]+)\s*\}$)"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return {};
    bool xOk = false;
    bool yOk = false;
    const double x = match.captured(1).toDouble(&xOk);
    const double y = match.captured(2).toDouble(&yOk);
    if (!xOk || !yOk)
        return {};
    return { x, y };
}

void addRing(Layer& layer,
    QRectF frame,
    const QStringList& path,
    QPointF step,
    const QColor& color,
    double now)
{
    using namespace IndicatorSupport;
    const TimingFunction e = TimingFunction::easeInEaseOut();
    QList<AnimationValue> values;
    for (const QPointF& point :
        IndicatorAnimationBallTrianglePath::translationsFromTemplates(path, step.x(), step.y()))
        values.append(point);
    KeyframeAnimation animation =
        keyframes(QStringLiteral("transform"), { 0, 0.33, 0.66, 1 }, values, { e, e, e }, 2.0);
    animation.beginTime = now;
    makeRepeating(animation);

    auto ring = makeIndicatorShapeLayer(2, frame.size(), color);
    ring->setFrame(frame);
    ring->addAnimation(animation, animationKey());
    layer.addSublayer(std::move(ring));
}

} // namespace

QList<QPointF> IndicatorAnimationBallTrianglePath::translationsFromTemplates(
    const QStringList& templates, double dx, double dy)
{
    QList<QPointF> points;
    for (QString text : templates) {
        text.replace(QStringLiteral("hx"), shortest(dx), Qt::CaseInsensitive);
        text.replace(QStringLiteral("fx"), shortest(2 * dx), Qt::CaseInsensitive);
        text.replace(QStringLiteral("hy"), shortest(dy), Qt::CaseInsensitive);
        text.replace(QStringLiteral("fy"), shortest(2 * dy), Qt::CaseInsensitive);
        points.append(parsePoint(text));
    }
    return points;
}

void IndicatorAnimationBallTrianglePath::setUpAnimation(
    Layer& layer, QSizeF size, const QColor& color, double now)
{
    const double w = size.width();
    const double h = size.height();
    const double o = w / 5;
    const QPointF origin = IndicatorSupport::centredOrigin(layer, size);
    const QPointF step(w / 2 - o / 2, h / 2 - o / 2);
    const QSizeF ring(o, o);
    const auto at = [&](double x, double y) {
        return QRectF(origin + QPointF(x, y), ring);
    };

    addRing(layer,
        at(w / 2 - o / 2, 0),
        { QStringLiteral("{0,0}"),
            QStringLiteral("{hx,fy}"),
            QStringLiteral("{-hx,fy}"),
            QStringLiteral("{0,0}") },
        step,
        color,
        now);
    addRing(layer,
        at(0, h - o),
        { QStringLiteral("{0,0}"),
            QStringLiteral("{hx,-fy}"),
            QStringLiteral("{fx,0}"),
            QStringLiteral("{0,0}") },
        step,
        color,
        now);
    addRing(layer,
        at(w - o, h - o),
        { QStringLiteral("{0,0}"),
            QStringLiteral("{-fx,0}"),
            QStringLiteral("{-hx,-fy}"),
            QStringLiteral("{0,0}") },
        step,
        color,
        now);
}
