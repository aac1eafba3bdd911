#include "settings/sidebarcell.h"

#include "platform/device.h"
#include "platform/ui/focusring.h"
#include "settings/settingsstyle.h"
#include "ui/imagewidget.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kInset = 20; // the card's distance from the list's edges

int chevronSide()
{
    return Device::isPad() ? 24 : 18;
}

qreal cardRadius()
{
    return Device::isPad() ? 20 : 14;
}
} // namespace

SideBarCell::SideBarCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    setCursor(Qt::PointingHandCursor);
    const bool pad = Device::isPad();

    m_tile = new QWidget(this);
    m_tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    QColor tint = SettingsStyle::accent();
    tint.setAlphaF(0.12);
    m_tile->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                              .arg(tint.name(QColor::HexArgb))
                              .arg(pad ? 14 : 10));

    m_img = new ImageWidget(m_tile);
    m_img->setObjectName(QStringLiteral("img"));
    m_img->setTintColor(SettingsStyle::accent());

    m_lbl = new QLabel(this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lbl->setFont(SettingsStyle::font(pad ? 20 : 16, QFont::Medium));
    m_lbl->setStyleSheet(QStringLiteral("color: %1;").arg(SettingsStyle::ink().name()));

    m_chevron = new ImageWidget(this);
    updateChevron();
    FocusRing::setRingShape(this, QMargins(kInset, 0, kInset, 0), cardRadius());
}

void SideBarCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutRow();
}

void SideBarCell::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        updateChevron();
        layoutRow();
    }
}

void SideBarCell::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    m_hovered = true;
    update();
}

void SideBarCell::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_hovered = false;
    update();
}

void SideBarCell::updateChevron()
{
    const int side = chevronSide();
    QImage chevron = SettingsStyle::tintedIcon(
        QStringLiteral("seeall"), QSize(side, side), SettingsStyle::secondaryInk());
    // The chevron points the way the list reads.
    if (layoutDirection() == Qt::RightToLeft)
        chevron = chevron.mirrored(true, false);
    m_chevron->setImage(chevron);
}

void SideBarCell::layoutRow()
{
    const int h = height();
    const int tile = qRound(h * 0.68);
    const int card = width() - 2 * kInset;
    const int padding = qMax(10, (h - tile) / 2);
    SettingsStyle::place(m_tile, QRect(kInset + padding, (h - tile) / 2, tile, tile));
    const int icon = qRound(tile * 0.6);
    m_img->setGeometry((tile - icon) / 2, (tile - icon) / 2, icon, icon);
    const int chevron = chevronSide();
    const int chevronX = kInset + card - padding - chevron;
    SettingsStyle::place(m_chevron, QRect(chevronX, (h - chevron) / 2, chevron, chevron));
    const int textX = kInset + padding + tile + 14;
    SettingsStyle::place(m_lbl, QRect(textX, 0, chevronX - 8 - textX, h));
    m_lbl->setAlignment(SettingsStyle::leading(m_lbl) | Qt::AlignVCenter);
}

void SideBarCell::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF card = QRectF(rect()).adjusted(kInset, 0.5, -kInset, -0.5);
    const qreal radius = cardRadius();
    painter.setPen(QPen(SettingsStyle::separator(), 1));
    painter.setBrush(m_hovered ? SettingsStyle::surface().darker(103) : SettingsStyle::surface());
    painter.drawRoundedRect(card, radius, radius);
}
