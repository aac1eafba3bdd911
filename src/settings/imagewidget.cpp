#include "settings/imagewidget.h"

#include <QPainter>

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageWidget::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void ImageWidget::setContentMode(ContentMode mode)
{
    m_contentMode = mode;
    update();
}

void ImageWidget::setTintColor(const QColor& color)
{
    m_tint = color;
    update();
}

void ImageWidget::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    const QSizeF natural = QSizeF(m_image.size()) / m_image.devicePixelRatio();
    const QRectF target = ImageView::contentRect(m_contentMode, natural, QRectF(rect()));
    ImageView::drawImage(painter, m_image, target, m_tint);
}
