#include "editor/stickertypecell.h"

#include "platform/assets.h"
#include "platform/widgets/widgetstyle.h"

#include <QFontMetrics>
#include <QLabel>

namespace {
constexpr int kVerticalInset = 2;
constexpr int kTitleSize = 12;
constexpr int kSmallestTitleSize = 8;
constexpr int kTitlePadding = 6;
} // namespace

StickerTypeCell::StickerTypeCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    m_selectedView = new QWidget(this);
    m_selectedView->setObjectName(QStringLiteral("selectedView"));
    m_selectedView->setAttribute(Qt::WA_StyledBackground);
    m_selectedView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbl = new QLabel(m_selectedView);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setFont(WidgetStyle::font(kTitleSize, QFont::DemiBold));
    setCurrent(false);
}

void StickerTypeCell::setCurrent(bool current)
{
    m_current = current;
    const qreal radius = (height() - 2 * kVerticalInset) / 2.0;
    const QString pill = current
        ? QStringLiteral("#selectedView { background: %1; border: 1px solid transparent; "
                         "border-radius: %2px; }")
              .arg(Assets::color(QStringLiteral("AccentColor")).name())
              .arg(radius)
        : QStringLiteral("#selectedView { background: transparent; border: 1px solid %1; "
                         "border-radius: %2px; }")
              .arg(Assets::color(QStringLiteral("searchBorder")).name())
              .arg(radius);
    m_selectedView->setStyleSheet(pill);
    const QColor text = current ? QColor(Qt::white) : Assets::color(QStringLiteral("filterText"));
    m_lbl->setStyleSheet(
        QStringLiteral("color: %1; background: transparent; border: none;").arg(text.name()));
}

void StickerTypeCell::setTitle(const QString& title)
{
    m_lbl->setText(title);
    fitTitle();
}

void StickerTypeCell::fitTitle()
{
    const int room = width() - kTitlePadding;
    int size = kTitleSize;
    QFont font = WidgetStyle::font(size, QFont::DemiBold);
    while (size > kSmallestTitleSize && QFontMetrics(font).horizontalAdvance(m_lbl->text()) > room)
        font = WidgetStyle::font(--size, QFont::DemiBold);
    m_lbl->setFont(font);
}

void StickerTypeCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_selectedView->setGeometry(rect().adjusted(0, kVerticalInset, 0, -kVerticalInset));
    m_lbl->setGeometry(QRect(QPoint(0, 0), m_selectedView->size()));
    setCurrent(m_current); // the pill's radius follows the height
    fitTitle();
}
