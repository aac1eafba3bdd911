#include "editor/textcolorcell.h"

#include "editor/toolsheetstyle.h"
#include "platform/assets.h"

#include <QPainter>

TextColorCell::TextColorCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("TextColorCell"));
    setCursor(Qt::PointingHandCursor);
}

void TextColorCell::setColor(const QColor& color)
{
    m_color = color;
    update();
}

void TextColorCell::setTicked(bool ticked)
{
    m_ticked = ticked;
    update();
}

void TextColorCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal side = qMin(width(), height()) - 4;
    const QRectF swatch((width() - side) / 2, (height() - side) / 2, side, side);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_color);
    painter.drawEllipse(swatch);
    // Light swatches would melt into the white panel without an edge.
    if (m_color.lightness() > 215) {
        painter.setPen(QPen(ToolSheetStyle::separator().darker(110), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(swatch.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (!m_ticked)
        return;
    const int tickSide = qRound(side * 0.55);
    const QRectF target(
        swatch.center() - QPointF(tickSide / 2.0, tickSide / 2.0), QSizeF(tickSide, tickSide));
    painter.drawImage(target, Assets::image(QStringLiteral("tick"), QSize(tickSide, tickSide)));
    // A ring in the accent colour marks the chosen swatch from afar.
    painter.setPen(QPen(ToolSheetStyle::accent(), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(swatch.adjusted(-1, -1, 1, 1));
}
