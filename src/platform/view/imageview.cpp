/*
 * Shows one image inside a view's bounds and keeps the URL it came from, with a counter that grows
 * on every image or URL change. Painting, drawnPicture and contentSnapshot all place the image
 * with contentRect, from the image's natural size, the content mode and the bounds, so they agree
 * on where it lands. drawImage then draws the image into that rectangle, filling its alpha with
 * the tint colour when one is set.
 */
#include "platform/view/imageview.h"

#include <QPainter>

#include <algorithm>

ImageView::ImageView(const QRectF& frame)
    : View(frame)
{ }

ImageView::ImageView(const QImage& image)
    : m_image(image)
{
    // The frame starts at the origin with the image's natural size, which is empty for a null
    // image.
    setFrame(QRectF(QPointF(), imageSize()));
}

void ImageView::setImage(const QImage& image)
{
    m_image = image;
    ++m_generation;
    setNeedsDisplay();
}

void ImageView::setImageUrl(const QUrl& url)
{
    m_url = url;
    // No redisplay here: only the source URL changes, not the pixels drawn.
    ++m_generation;
}

void ImageView::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    setNeedsDisplay();
}

void ImageView::setTintColor(const QColor& color)
{
    m_tint = color;
    setNeedsDisplay();
}

QSizeF ImageView::imageSize() const
{
    if (m_image.isNull())
        return {};
    return m_image.deviceIndependentSize();
}

QSizeF ImageView::sizeThatFits(QSizeF) const
{
    // With no image the view keeps its current size and ignores the proposed one.
    return m_image.isNull() ? bounds().size() : imageSize();
}

QRectF ImageView::contentRect(ContentMode mode, QSizeF imageSize, const QRectF& bounds)
{
    // Returning early keeps the scale modes from dividing by a zero width or height.
    if (imageSize.isEmpty())
        return bounds;
    const double iw = imageSize.width();
    const double ih = imageSize.height();
    auto placed = [&](double x, double y, double w, double h) {
        return QRectF(x, y, w, h);
    };
    const double left = bounds.left();
    const double top = bounds.top();
    // These go negative when the image is larger than the bounds, so it overflows on both sides.
    // For bounds 100x50 and an image 40x20: midX 30, midY 15, right 60, bottom 30.
    const double midX = bounds.center().x() - iw / 2;
    const double midY = bounds.center().y() - ih / 2;
    const double right = bounds.right() - iw;
    const double bottom = bounds.bottom() - ih;
    switch (mode) {
    case ContentMode::ScaleToFill:
        return bounds;
    case ContentMode::ScaleAspectFit:
    case ContentMode::ScaleAspectFill: {
        const double sx = bounds.width() / iw;
        const double sy = bounds.height() / ih;
        // For bounds 200x100 and an image 100x100, sx is 2 and sy is 1. Fit takes 1 and centres
        // 100x100 at x 50. Fill takes 2 and centres 200x200 at y -50.
        const double s = mode == ContentMode::ScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
        const QSizeF size(iw * s, ih * s);
        return QRectF(bounds.center() - QPointF(size.width() / 2, size.height() / 2), size);
    }
    case ContentMode::Center:
        return placed(midX, midY, iw, ih);
    case ContentMode::Top:
        return placed(midX, top, iw, ih);
    case ContentMode::Bottom:
        return placed(midX, bottom, iw, ih);
    case ContentMode::Left:
        return placed(left, midY, iw, ih);
    case ContentMode::Right:
        return placed(right, midY, iw, ih);
    case ContentMode::TopLeft:
        return placed(left, top, iw, ih);
    case ContentMode::TopRight:
        return placed(right, top, iw, ih);
    case ContentMode::BottomLeft:
        return placed(left, bottom, iw, ih);
    case ContentMode::BottomRight:
        return placed(right, bottom, iw, ih);
    }
    // Reached only for a value outside the enumerators.
    return bounds;
}

void ImageView::drawImage(
    QPainter& painter, const QImage& image, const QRectF& target, const QColor& tint)
{
    if (image.isNull() || target.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!tint.isValid()) {
        painter.drawImage(target, image);
        return;
    }
    QImage tinted = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter fill(&tinted);
    // SourceIn paints the tint only where the image has alpha, keeping each pixel's coverage and
    // dropping its colours.
    fill.setCompositionMode(QPainter::CompositionMode_SourceIn);
    fill.fillRect(tinted.rect(), tint);
    fill.end();
    painter.drawImage(target, tinted);
}

void ImageView::paint(QPainter& painter) const
{
    drawImage(painter, m_image, contentRect(m_contentMode, imageSize(), bounds()), m_tint);
}

bool ImageView::drawsOpaqueBounds() const
{
    const bool fills =
        m_contentMode == ContentMode::ScaleToFill || m_contentMode == ContentMode::ScaleAspectFill;
    // Only these two modes cover every point of the bounds. A tinted image is drawn from its
    // alpha, so it can be see-through.
    return fills && !m_image.isNull() && !m_image.hasAlphaChannel() && !m_tint.isValid();
}

std::optional<View::DrawnPicture> ImageView::drawnPicture() const
{
    if (m_image.isNull())
        return std::nullopt;
    // The flag marks pictures that may be see-through, by the same test drawsOpaqueBounds uses for
    // alpha and tint.
    return DrawnPicture { contentRect(m_contentMode, imageSize(), bounds()),
        m_image.hasAlphaChannel() || m_tint.isValid() };
}

std::function<void(QPainter&)> ImageView::contentSnapshot() const
{
    if (m_image.isNull())
        return {};
    // The capture holds the image, target and tint as they are now, so later setters do not change
    // what the snapshot draws.
    return [image = m_image,
               target = contentRect(m_contentMode, imageSize(), bounds()),
               tint = m_tint](QPainter& painter) {
        drawImage(painter, image, target, tint);
    };
}
