/*
 * Shows one category name as a search-panel cell, in one of two looks chosen at construction. A
 * pill paints a bordered rounded body and centres the name. A row paints a hover background and a
 * search glyph on the reading side, and places the name after the glyph. Enter and leave events
 * set the hover flag and repaint, and a resize places the name again.
 */
#include "browse/namecell.h"

#include "platform/assets.h"
#include "platform/widgets/widgetstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace {
constexpr int kGlyphStart = 8;
constexpr int kGlyphSide = 14;
constexpr int kTextStart = 30;
} // namespace

NameCell::NameCell(Look look, const QString& reuseIdentifier, QWidget* parent)
    : QWidget(parent)
    , m_look(look)
{
    setObjectName(reuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setAttribute(Qt::WA_TransparentForMouseEvents);
    const bool pill = look == Look::Pill;
    m_name->setFont(WidgetStyle::font(pill ? 12 : 15, pill ? QFont::DemiBold : QFont::Normal));
    if (pill)
        m_name->setAlignment(Qt::AlignCenter);
    m_name->setStyleSheet(QStringLiteral("color: %1;")
                              .arg(pill ? Assets::color(QStringLiteral("filterText")).name()
                                        : WidgetStyle::ink().name()));
    if (!pill) {
        // Only the row look draws a glyph; a pill never does.
        m_glyph = WidgetStyle::tintedIcon(
            QStringLiteral("search"), QSize(kGlyphSide, kGlyphSide), WidgetStyle::secondaryInk());
    }
}

void NameCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_look == Look::Pill) {
        // A pill leaves 2 on each side so the name stays clear of its rounded ends.
        m_name->setGeometry(rect().adjusted(2, 0, -2, 0));
        return;
    }
    // The glyph and the name start at the reading side, whatever the script of the name.
    WidgetStyle::place(m_name, QRect(kTextStart, 0, width() - kTextStart, height()));
    // The alignment is set again at each resize so it follows the label's current layout
    // direction.
    m_name->setAlignment(WidgetStyle::leading(m_name) | Qt::AlignVCenter);
}

QRect NameCell::glyphFrame() const
{
    const QRect leftToRight(kGlyphStart, (height() - kGlyphSide) / 2, kGlyphSide, kGlyphSide);
    // In a right-to-left layout, the glyph is mirrored to the right edge: in a cell 300 wide, it
    // starts at 278.
    return QStyle::visualRect(layoutDirection(), rect(), leftToRight);
}

void NameCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::Pill) {
        // The half-pixel inset puts the 1-wide border on whole pixels. The body is 9 shorter than
        // the cell, and a radius of half its height gives it fully round ends.
        const QRectF body = QRectF(rect()).adjusted(0.5, 4.5, -0.5, -4.5);
        painter.setPen(QPen(Assets::color(QStringLiteral("searchBorder")), 1));
        painter.setBrush(m_hovered ? WidgetStyle::surface() : QColor(Qt::white));
        painter.drawRoundedRect(body, body.height() / 2, body.height() / 2);
        return;
    }
    if (m_hovered) {
        QPainterPath row;
        row.addRoundedRect(QRectF(rect()), 8, 8);
        painter.fillPath(row, WidgetStyle::surface());
    }
    painter.drawImage(glyphFrame(), m_glyph);
}

void NameCell::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void NameCell::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}
