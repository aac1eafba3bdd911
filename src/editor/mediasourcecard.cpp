/*
 * Draws a card for one image source that can be tapped: a rounded, lightly tinted panel holding an
 * accent disc with a white icon, and the title below the disc. Hovering raises the panel's fill
 * alpha, and keys go through the same tap handling as a click.
 */
#include "editor/mediasourcecard.h"

#include "platform/ui/focusring.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/viewextensions.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kDisc = 48;
constexpr int kIcon = 24;
constexpr qreal kRadius = 16;
} // namespace

MediaSourceCard::MediaSourceCard(
    const QString& objectName, const QString& iconName, const QString& title, QWidget* parent)
    : QWidget(parent)
    , m_icon(WidgetStyle::tintedIcon(iconName, QSize(kIcon, kIcon), Qt::white))
    , m_title(title)
{
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title);
    // Reached with Tab (a click leaves the focus where it was); Return or Space picks it as a
    // tap does.
    setFocusPolicy(Qt::TabFocus);
    FocusRing::setRingRadius(this, kRadius);
}

void MediaSourceCard::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Space, Return and Enter all run the tap handling and are not passed on to the base
        // class.
        handleTapGesture(this);
        return;
    }
    QWidget::keyPressEvent(event);
}

void MediaSourceCard::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void MediaSourceCard::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void MediaSourceCard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QColor accent = WidgetStyle::accent();

    QColor fill = accent;
    // Hovering raises the fill alpha from 0.07 to 0.12.
    fill.setAlphaF(m_hovered ? 0.12 : 0.07);
    QColor border = accent;
    border.setAlphaF(0.18);
    // The half-pixel inset puts the 1-pixel border inside the widget so it is not clipped at the
    // edge.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(border, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(card, kRadius, kRadius);

    const QFont font = WidgetStyle::font(14, QFont::DemiBold);
    const int textHeight = QFontMetrics(font).height();
    const int contentHeight = kDisc + 10 + textHeight;
    // The disc, the 10-point gap and one line of text are centred as a single block: a 160-high
    // card with 17-pixel text puts the disc at y 42.
    const int top = (height() - contentHeight) / 2;
    const QRectF disc((width() - kDisc) / 2.0, top, kDisc, kDisc);
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent);
    painter.drawEllipse(disc);
    const QRectF iconFrame(disc.center() - QPointF(kIcon / 2.0, kIcon / 2.0), QSizeF(kIcon, kIcon));
    painter.drawImage(iconFrame, m_icon);

    painter.setFont(font);
    painter.setPen(WidgetStyle::ink());
    // The title is elided to the card's width less 8 on each side.
    painter.drawText(QRectF(8, disc.bottom() + 10, width() - 16, textHeight),
        Qt::AlignCenter,
        QFontMetrics(font).elidedText(m_title, Qt::ElideRight, width() - 16));
}
