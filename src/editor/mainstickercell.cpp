/*
 * Lays out a category card with its thumbnail above a single-line title, and elides the title
 * again whenever the label's width changes.
 */
#include "editor/mainstickercell.h"

#include "platform/device.h"
#include "platform/widgets/widgetstyle.h"
#include "ui/imagewidget.h"

#include <QLabel>

namespace {
constexpr int kTitleHeight = 30;
constexpr int kPadding = 12;
} // namespace

MainStickerCell::MainStickerCell(QWidget* parent)
    : StickerCell(kReuseIdentifier, parent)
{
    m_lbl = new QLabel(mainView());
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setAlignment(Qt::AlignCenter);
    m_lbl->setFont(WidgetStyle::font(Device::isPad() ? 16 : 13, QFont::DemiBold));
    m_lbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));
}

void MainStickerCell::layoutCard(const QRect& card)
{
    // The title band is 30 high and ends 4 above the card's bottom: a 150-high card puts it at y
    // 116, with the image running from y 12 to 116.
    const int titleTop = card.height() - kTitleHeight - 4;
    img()->setGeometry(kPadding, kPadding, card.width() - 2 * kPadding, titleTop - kPadding);
    m_lbl->setGeometry(6, titleTop, card.width() - 12, kTitleHeight);
    // The title is elided again here because the label's width has just changed.
    showTitle();
}

void MainStickerCell::setTitle(const QString& title)
{
    // The full title is kept so that a later layout can elide it again at a new width.
    m_title = title;
    showTitle();
}

void MainStickerCell::showTitle()
{
    m_lbl->setText(m_lbl->fontMetrics().elidedText(m_title, Qt::ElideRight, m_lbl->width()));
}
