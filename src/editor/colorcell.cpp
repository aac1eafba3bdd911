#include "editor/colorcell.h"

#include "platform/assets.h"
#include "platform/imageloader.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
constexpr qreal kRing = 1.0;
constexpr qreal kInset = 5.0; // between the ring and the swatch
constexpr qreal kTick = 20.0;
} // namespace

ColorCell::ColorCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
}

void ColorCell::showColor(const QColor& color)
{
    ++m_request;
    m_waitingForSize = false;
    m_color = color;
    m_image = QImage();
    m_url = QUrl();
    update();
}

void ColorCell::showImage(const QImage& image)
{
    ++m_request;
    m_waitingForSize = false;
    m_color = QColor();
    m_image = image;
    m_url = QUrl();
    update();
}

void ColorCell::showImageUrl(const QUrl& url)
{
    showImage(QImage());
    m_url = url;
    // Built before it is placed: the picture is asked for at the cell's size once it has one.
    m_waitingForSize = size().isEmpty();
    if (!m_waitingForSize)
        requestImage();
}

void ColorCell::requestImage()
{
    const quint64 request = m_request;
    QPointer<ColorCell> self(this);
    ImageLoader::shared().load(
        m_url,
        this,
        [self, request](const QImage& image, bool ok) {
            if (!self || request != self->m_request || !ok)
                return; // a failed download leaves the picture empty
            self->m_image = image;
            self->update();
        },
        (QSizeF(size()) * devicePixelRatioF()).toSize());
}

void ColorCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_waitingForSize && !size().isEmpty()) {
        m_waitingForSize = false;
        requestImage();
    }
}

void ColorCell::showSelected(bool selected)
{
    m_selected = selected;
    update();
}

void ColorCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor accent = Assets::color(QStringLiteral("AccentColor"));

    const qreal side = std::min(width(), height());
    const QRectF ring = QRectF((width() - side) / 2, (height() - side) / 2, side, side)
                            .adjusted(kRing / 2, kRing / 2, -kRing / 2, -kRing / 2);
    QColor fill = m_selected ? accent : QColor(Qt::white);
    fill.setAlphaF(m_selected ? 0.1 : 0.07);
    QColor border = m_selected ? accent : Assets::color(QStringLiteral("unselectedBorder"));
    if (m_selected)
        border.setAlphaF(0.6);
    painter.setPen(QPen(border, kRing));
    painter.setBrush(fill);
    painter.drawEllipse(ring);

    const QRectF swatch = ring.adjusted(kInset, kInset, -kInset, -kInset);
    QPainterPath circle;
    circle.addEllipse(swatch);
    if (m_color.isValid()) {
        painter.fillPath(circle, m_color);
        // A faint edge keeps white and very light colours apart from the panel.
        painter.strokePath(circle, QPen(QColor(0, 0, 0, 18), 1));
    } else if (!m_image.isNull()) {
        painter.save();
        painter.setClipPath(circle);
        const QSizeF filled =
            QSizeF(m_image.size()).scaled(swatch.size(), Qt::KeepAspectRatioByExpanding);
        painter.drawImage(
            QRectF(swatch.center() - QPointF(filled.width() / 2, filled.height() / 2), filled),
            m_image);
        painter.restore();
    } else if (!m_url.isEmpty()) {
        painter.fillPath(circle, QColor(0, 0, 0, 10)); // waiting for its picture
    }

    if (m_selected) {
        const QRectF badge(ring.right() - kTick + 2, ring.top() - 1, kTick, kTick);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white); // a white ring parts the badge from the swatch
        painter.drawEllipse(badge.adjusted(-2, -2, 2, 2));
        painter.drawImage(badge, Assets::image(QStringLiteral("tick"), badge.size().toSize()));
    }
}
