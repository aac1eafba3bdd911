#include "editor/bgtoolcell.h"

#include "platform/widgets/widgetstyle.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
constexpr int kDisc = 34;
constexpr int kIcon = 18;
} // namespace

BGToolCell::BGToolCell(const QString& iconName, const QString& label, QWidget* parent)
    : QWidget(parent)
    , m_iconName(iconName)
    , m_label(label)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(label);
    configure(false);
}

void BGToolCell::configure(bool selected)
{
    m_selected = selected;
    m_icon = WidgetStyle::tintedIcon(
        m_iconName, QSize(kIcon, kIcon), selected ? QColor(Qt::white) : QColor(Qt::black));
    update();
}

void BGToolCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor accent = WidgetStyle::accent();

    if (m_selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawRoundedRect(QRectF(rect()), 14, 14);
    }
    const QFont font = WidgetStyle::font(12, m_selected ? QFont::DemiBold : QFont::Medium);
    const QFontMetrics metrics(font);
    const int contentHeight = kDisc + 4 + metrics.height();
    const qreal top = (height() - contentHeight) / 2.0;
    const QRectF disc((width() - kDisc) / 2.0, top, kDisc, kDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_selected ? QColor(255, 255, 255, 46) : QColor(0, 0, 0, 10));
    painter.drawEllipse(disc);
    painter.drawImage(
        QRectF(disc.center() - QPointF(kIcon / 2.0, kIcon / 2.0), QSizeF(kIcon, kIcon)), m_icon);

    painter.setFont(font);
    painter.setPen(m_selected ? QColor(Qt::white) : WidgetStyle::ink());
    const QRectF text(2, disc.bottom() + 4, width() - 4, metrics.height());
    painter.drawText(
        text, Qt::AlignCenter, metrics.elidedText(m_label, Qt::ElideRight, width() - 4));
}
