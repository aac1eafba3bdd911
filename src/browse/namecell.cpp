#include "browse/namecell.h"

#include "platform/assets.h"
#include "platform/widgets/widgetstyle.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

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
    m_name->setAlignment(pill ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
    m_name->setStyleSheet(QStringLiteral("color: %1;")
                              .arg(pill ? Assets::color(QStringLiteral("filterText")).name()
                                        : WidgetStyle::ink().name()));
    if (!pill) {
        m_glyph = WidgetStyle::tintedIcon(
            QStringLiteral("search"), QSize(14, 14), WidgetStyle::secondaryInk());
    }
}

void NameCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_look == Look::Pill)
        m_name->setGeometry(rect().adjusted(2, 0, -2, 0));
    else
        m_name->setGeometry(30, 0, width() - 30, height());
}

void NameCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_look == Look::Pill) {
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
    painter.drawImage(QPointF(8, (height() - 14) / 2.0), m_glyph);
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
