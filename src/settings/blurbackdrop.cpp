#include "settings/blurbackdrop.h"

#include <QPainter>

namespace {
// A soft blur that needs no filter: shrink hard, then let smooth scaling spread it back out.
QImage blurred(const QImage& source)
{
    if (source.isNull())
        return {};
    const QSize small = (source.size() / 14).expandedTo(QSize(1, 1));
    QImage tiny = source.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QSize middle = (source.size() / 4).expandedTo(QSize(1, 1));
    return tiny.scaled(middle, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
} // namespace

BlurBackdrop::BlurBackdrop(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("blurBackdrop"));
}

void BlurBackdrop::capture(QWidget* source)
{
    if (!source || source->size().isEmpty())
        return;
    m_blurred = blurred(source->grab().toImage());
    update();
}

void BlurBackdrop::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_blurred.isNull())
        painter.drawImage(QRectF(rect()), m_blurred);
    painter.fillRect(rect(), QColor(16, 14, 24, m_blurred.isNull() ? 170 : 140));
}
