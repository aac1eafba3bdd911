#include "ui/imagewidget.h"

#include "platform/assets.h"
#include "platform/imageloader.h"

#include <QPainter>

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ImageWidget::setImage(const QImage& image)
{
    ++m_request;
    m_waitingForSize = false;
    m_url = QUrl();
    m_vector.clear();
    m_image = image;
    update();
}

void ImageWidget::setImageUrl(const QUrl& url, const QImage& placeholder)
{
    ++m_request;
    m_url = url;
    m_vector.clear();
    m_image = placeholder;
    m_wholePicture = false;
    update();
    // A cell is built before it is placed: its picture is asked for once it has its size.
    m_waitingForSize = size().isEmpty();
    if (!m_waitingForSize)
        requestImage();
}

void ImageWidget::requestImage()
{
    const quint64 request = ++m_request;
    m_requestedSize = shownPixels();
    ImageLoader& loader = m_loader ? *m_loader : ImageLoader::shared();
    loader.load(
        m_url,
        this,
        [this, request](const QImage& image, bool ok) {
            if (!ok || request != m_request)
                return;
            m_image = image;
            // Smaller than asked for: the whole picture, which a larger size would not change.
            m_wholePicture = image.width() < m_requestedSize.width()
                || image.height() < m_requestedSize.height();
            update();
        },
        m_requestedSize);
}

QSize ImageWidget::shownPixels() const
{
    return (QSizeF(size()) * devicePixelRatioF()).toSize();
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_url.isEmpty() || size().isEmpty())
        return;
    // A cell is often placed, then laid out larger: a picture decoded for a smaller size is
    // asked for again at the new one, the old one shown meanwhile.
    const QSize shown = shownPixels();
    const bool grown =
        shown.width() > m_requestedSize.width() || shown.height() > m_requestedSize.height();
    if (m_waitingForSize || (grown && !m_wholePicture)) {
        m_waitingForSize = false;
        requestImage();
    }
}

void ImageWidget::setVectorSource(const QString& assetName)
{
    m_vector = assetName;
    update();
}

void ImageWidget::setAnchoredTop(bool anchored)
{
    m_anchoredTop = anchored;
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
    if (m_image.isNull() && m_vector.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setClipRect(rect());
    const QSizeF natural = m_vector.isEmpty() ? QSizeF(m_image.size()) / m_image.devicePixelRatio()
                                              : Assets::naturalSize(m_vector);
    QRectF target = ImageView::contentRect(m_contentMode, natural, QRectF(rect()));
    if (m_anchoredTop && m_contentMode == ContentMode::ScaleAspectFill)
        target.moveTop(0);
    if (!m_vector.isEmpty()) {
        Assets::drawImage(painter, m_vector, target);
        return;
    }
    ImageView::drawImage(painter, m_image, target, m_tint);
}
