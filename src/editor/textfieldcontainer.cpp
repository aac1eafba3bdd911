#include "editor/textfieldcontainer.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kSquare = 12;
constexpr qreal kRadius = 22;
} // namespace

TextFieldContainer::TextFieldContainer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("textFieldMainView"));
    setCursor(Qt::IBeamCursor);
}

void TextFieldContainer::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    update();
}

void TextFieldContainer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), kRadius, kRadius);
    painter.setClipPath(shape);
    painter.fillRect(rect(), m_dark ? QColor(0x2B, 0x2A, 0x35) : QColor(0xFF, 0xFF, 0xFF));
    const QColor dark = m_dark ? QColor(0x35, 0x34, 0x40) : QColor(0xEE, 0xED, 0xF3);
    for (int y = 0; y < height(); y += kSquare) {
        for (int x = ((y / kSquare) % 2) * kSquare; x < width(); x += 2 * kSquare)
            painter.fillRect(QRect(x, y, kSquare, kSquare), dark);
    }
    painter.setClipping(false);
    painter.setPen(QPen(QColor(0xE4, 0xE2, 0xEC), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shape);
}

void TextFieldContainer::mousePressEvent(QMouseEvent* event)
{
    if (m_field)
        m_field->setFocus(Qt::MouseFocusReason);
    event->accept();
}
