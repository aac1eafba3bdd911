/*
 * Has the style draw only the push button's face, with the text and icon taken out, then paints
 * the icon and title itself as one centred pair. The title's room is what is left after the
 * padding, icon and spacing. leftToRightIcon centres the pair, and iconRect and titleRect mirror
 * it with QStyle::visualRect.
 */
#include "projects/icontitlebutton.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>

#include <algorithm>

IconTitleButton::IconTitleButton(const QString& title, const QColor& ink, QWidget* parent)
    : QPushButton(title, parent)
    , m_ink(ink)
{ }

int IconTitleButton::titleRoom() const
{
    // With width 200 and a 24-wide icon, the room is 200 − 24 − 24 − 6 = 146.
    return std::max(0, width() - 2 * kPadding - iconSize().width() - kSpacing);
}

int IconTitleButton::wholeTitleWidth() const
{
    return qCeil(QFontMetricsF(font()).horizontalAdvance(text()));
}

int IconTitleButton::titleWidth() const
{
    return std::min(wholeTitleWidth(), titleRoom());
}

QRect IconTitleButton::leftToRightIcon() const
{
    const QSize icon = iconSize();
    const int pair = icon.width() + kSpacing + titleWidth();
    // A pair of 24 + 6 + 100 = 130 in a width of 200 starts at x 35.
    return QRect(QPoint((width() - pair) / 2, (height() - icon.height()) / 2), icon);
}

QRect IconTitleButton::iconRect() const
{
    return QStyle::visualRect(layoutDirection(), rect(), leftToRightIcon());
}

QRect IconTitleButton::titleRect() const
{
    const QRect icon = leftToRightIcon();
    // QRect's right() is the last pixel inside, so the title starts one pixel past it.
    const QRect title(icon.right() + 1 + kSpacing, 0, titleWidth(), height());
    return QStyle::visualRect(layoutDirection(), rect(), title);
}

void IconTitleButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton face;
    initStyleOption(&face);
    // Without the text and icon, the style draws only the face.
    face.text.clear();
    face.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, face);

    const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
    painter.drawPixmap(iconRect(), icon().pixmap(iconSize(), devicePixelRatio(), mode));
    painter.setPen(m_ink);
    painter.setFont(font());
    const QString title = wholeTitleWidth() <= titleRoom()
        ? text()
        : fontMetrics().elidedText(text(), Qt::ElideRight, titleRoom());
    painter.drawText(titleRect(), Qt::AlignCenter | Qt::TextSingleLine, title);
}
