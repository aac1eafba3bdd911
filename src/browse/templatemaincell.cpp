#include "browse/templatemaincell.h"

#include "browse/catalogrows.h"
#include "browse/templateinnercell.h"
#include "browse/templatethumbnail.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/widgets/widgetstyle.h"

#include <QLabel>
#include <QPushButton>

namespace {
constexpr int kInset = 20;
constexpr int kTitleHeight = 30;
constexpr int kTitleGap = 6;
} // namespace

TemplateMainCell::TemplateMainCell(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(kReuseIdentifier);
    m_lbl = new QLabel(this);
    m_lbl->setObjectName(QStringLiteral("lbl"));
    m_lbl->setFont(WidgetStyle::font(Device::isPad() ? 20 : 17, QFont::Bold));
    m_lbl->setStyleSheet(QStringLiteral("color: %1;").arg(WidgetStyle::ink().name()));

    m_seeAllBtn = new QPushButton(localized(QStringLiteral("seeall")), this);
    m_seeAllBtn->setObjectName(QStringLiteral("seeAllBtn"));
    m_seeAllBtn->setFont(WidgetStyle::font(14, QFont::DemiBold));
    m_seeAllBtn->setCursor(Qt::PointingHandCursor);
    m_seeAllBtn->setFocusPolicy(Qt::TabFocus); // Return opens the category
    // At the top of its row, which would cut a ring round it, the ring lies inside the button.
    FocusRing::setRingAround(m_seeAllBtn, m_seeAllBtn, true);
    FocusRing::setRingRadius(m_seeAllBtn, kTitleHeight / 2.0);
    m_seeAllBtn->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none; }"
                       "QPushButton:pressed { color: %2; }")
            .arg(WidgetStyle::accent().name(), WidgetStyle::accent().darker(130).name()));
    m_seeAllBtn->hide();
    connect(m_seeAllBtn, &QPushButton::clicked, this, [this] {
        if (seeAllPressed)
            seeAllPressed();
    });

    m_collectionView = new CollectionView(this);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setScrollDirection(ScrollDirection::Horizontal);
    m_collectionView->layout().sectionInset = QMarginsF(kInset, 0, kInset, 0);
    m_collectionView->layout().minimumInteritemSpacing = 10;
    m_collectionView->layout().minimumLineSpacing = 10;
    m_collectionView->setItemCount(
        [this] { return category ? CatalogRows::listedTemplateCount(category->total) : 0; });
    m_collectionView->setItemSize(
        [this](int) { return thumbnailSize(QSizeF(m_collectionView->size())); });
    m_collectionView->setCellBuilder([this](int item) { return makeThumbnail(item); });
    m_collectionView->setOnSelect([this](int item) {
        if (selectedTemplate)
            selectedTemplate(item);
    });
}

void TemplateMainCell::configure(const QString& newTitle, const Category& newCategory)
{
    title = newTitle;
    category = newCategory;
    m_seeAllBtn->show();
    m_lbl->setText(localized(title));
    m_collectionView->reloadData();
}

QSizeF TemplateMainCell::thumbnailSize(QSizeF innerListSize)
{
    // A share of the row's width, as high as the row's list, is the most room a cover gets.
    const qreal divisor = Device::isPad() ? 2.5 : 1.8;
    return TemplateThumbnail::fitted(
        { qMax(0.0, innerListSize.width() / divisor - 10), innerListSize.height() });
}

QWidget* TemplateMainCell::makeThumbnail(int item) const
{
    auto* cell = new TemplateInnerCell;
    if (category)
        cell->showThumbnail(category->name, item);
    return cell;
}

void TemplateMainCell::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int seeAllWidth = m_seeAllBtn->sizeHint().width() + 8;
    WidgetStyle::place(
        m_lbl, QRect(kInset, 0, width() - 2 * kInset - seeAllWidth - 8, kTitleHeight));
    m_lbl->setAlignment(WidgetStyle::leading(m_lbl) | Qt::AlignVCenter);
    WidgetStyle::place(
        m_seeAllBtn, QRect(width() - kInset - seeAllWidth + 4, 0, seeAllWidth, kTitleHeight));
    const int listTop = kTitleHeight + kTitleGap;
    m_collectionView->setGeometry(0, listTop, width(), qMax(0, height() - listTop - 8));
}
