#include "platform/view/viewpainter.h"

#include "platform/view/view.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

QPainterPath boundsPath(const View& view)
{
    QPainterPath path;
    const double radius = std::min(
        view.cornerRadius(), std::min(view.bounds().width(), view.bounds().height()) / 2.0);
    if (radius > 0.0)
        path.addRoundedRect(view.bounds(), radius, radius);
    else
        path.addRect(view.bounds());
    return path;
}

void paintBorder(QPainter& painter, const View& view)
{
    const double width = view.borderWidth();
    if (width <= 0.0 || !view.borderColor().isValid() || view.borderColor().alpha() == 0)
        return;
    // The border lies inside the bounds: stroke along a path inset by half its width.
    const double inset = width / 2.0;
    const QRectF rect = view.bounds().adjusted(inset, inset, -inset, -inset);
    if (rect.width() < 0 || rect.height() < 0)
        return;
    const double radius = std::max(0.0,
        std::min(view.cornerRadius(), std::min(view.bounds().width(), view.bounds().height()) / 2.0)
            - inset);
    QPen pen(view.borderColor(), width);
    pen.setJoinStyle(radius > 0 ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (radius > 0)
        painter.drawRoundedRect(rect, radius, radius);
    else
        painter.drawRect(rect);
}

} // namespace

bool ViewPainter::skips(const View& view) const
{
    if (view.isHidden() || view.alpha() <= 0.0)
        return true;
    return view.isTransient() && m_transient == Transient::Exclude;
}

void ViewPainter::paint(QPainter& painter, const View& view) const
{
    if (skips(view))
        return;
    painter.save();
    painter.setTransform(view.transformToSuperview() * painter.transform());
    paintContents(painter, view);
    painter.restore();
}

void ViewPainter::paintBounds(QPainter& painter, const View& view) const
{
    if (skips(view))
        return;
    painter.save();
    const QPointF origin = view.bounds().topLeft();
    painter.translate(-origin.x(), -origin.y());
    paintContents(painter, view);
    painter.restore();
}

QImage ViewPainter::render(const View& view, double scale) const
{
    const QSizeF size = view.bounds().size() * scale;
    const QSize pixels(
        std::max(1, int(std::ceil(size.width()))), std::max(1, int(std::ceil(size.height()))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    paintBounds(painter, view);
    painter.end();
    return image;
}

void ViewPainter::paintContents(QPainter& painter, const View& view) const
{
    painter.setOpacity(painter.opacity() * view.alpha());
    const QColor background = view.backgroundColor();
    if (background.isValid() && background.alpha() > 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawPath(boundsPath(view));
    }
    painter.save();
    if (view.clipsToBounds())
        painter.setClipPath(boundsPath(view), Qt::IntersectClip);
    painter.save();
    view.paint(painter);
    painter.restore();
    for (const auto& child : view.subviews())
        paint(painter, *child);
    painter.restore();
    paintBorder(painter, view);
}
