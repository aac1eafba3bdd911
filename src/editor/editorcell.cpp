/*
 * Draws one tool-bar cell: a centred icon label above a name label, both letting mouse events pass
 * through to the cell, which paints a rounded light backdrop while the pointer is over it. The
 * full name is kept apart from the label's text so that each resize can fit it again: fitName
 * shrinks the font from 12 down to 9 pixels and elides whatever still does not fit.
 */
#include "editor/editorcell.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kIconSide = 26;
constexpr int kLabelHeight = 18;
constexpr int kGap = 4;
// A name too long for a narrow tool bar gets smaller, down to this size, before it is elided.
constexpr int kNamePixels = 12;
constexpr int kSmallestNamePixels = 9;
const QColor kTextColor(0x1F, 0x1F, 0x29);
const QColor kHoverColor(0xF1, 0xF0, 0xF7);
} // namespace

EditorCell::EditorCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    // Both labels pass mouse events on (see the loop below), so clicks, the pointing cursor and
    // enter/leave all belong to the cell itself.
    m_img = new QLabel(this);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setAlignment(Qt::AlignCenter);
    m_lbl = new QLabel(this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setTextFormat(Qt::PlainText);
    QFont font = m_lbl->font();
    font.setPixelSize(kNamePixels);
    font.setWeight(QFont::Medium);
    m_lbl->setFont(font);
    QPalette palette = m_lbl->palette();
    palette.setColor(QPalette::WindowText, kTextColor);
    m_lbl->setPalette(palette);
    for (QWidget* child : { static_cast<QWidget*>(m_img), static_cast<QWidget*>(m_lbl) })
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void EditorCell::setIcon(const QImage& icon)
{
    m_img->setPixmap(QPixmap::fromImage(icon));
}

void EditorCell::setText(const QString& text)
{
    m_name = text;
    fitName();
}

// m_name keeps the whole name, because the label may hold only its elided form.
void EditorCell::fitName()
{
    QFont font = m_lbl->font();
    const int room = m_lbl->contentsRect().width();
    int pixels = kNamePixels;
    // Sizes 12, 11 and 10 are measured; if none fits, the loop ends at 9 without measuring it.
    // Example: a name 70 px wide at 12 px in 60 px of room that fits at 10 px gets 10 px; one that
    // is still too wide at 10 px drops to 9 px and is elided.
    for (; pixels > kSmallestNamePixels; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(m_name) <= room)
            break;
    }
    font.setPixelSize(pixels);
    m_lbl->setFont(font);
    m_lbl->setText(QFontMetricsF(font).elidedText(m_name, Qt::ElideRight, room));
}

void EditorCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Centres the icon, the 4 px gap and the label as one 48 px block: a height of 80 gives top
    // 16, the icon 16–42 and the label 46–64.
    const int top = (height() - kIconSide - kGap - kLabelHeight) / 2;
    m_img->setGeometry(0, top, width(), kIconSide);
    m_lbl->setGeometry(0, top + kIconSide + kGap, width(), kLabelHeight);
    // The label's width has just changed, so the name is fitted again.
    fitName();
}

void EditorCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_hovered)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Inset 2 px at the sides and 4 px at top and bottom, with 12 px corners.
    path.addRoundedRect(QRectF(rect()).adjusted(2, 4, -2, -4), 12, 12);
    painter.fillPath(path, kHoverColor);
}

void EditorCell::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void EditorCell::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}
