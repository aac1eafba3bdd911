#include "app/customtabbarview.h"

#include "app/newprojectcell.h"
#include "app/tabbarcell.h"
#include "app/tabbarmetrics.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>

CustomTabBarView::CustomTabBarView(const QList<Tabbar>& tabbar, QWidget* parent)
    : QWidget(parent)
    , m_tabbar(tabbar)
{
    setObjectName(QStringLiteral("customTabBarView"));
    setupView();
}

void CustomTabBarView::setupView()
{
    m_collectionView = new CollectionView(this);
    m_collectionView->setObjectName(QStringLiteral("tabBarCollectionView"));
    m_collectionView->setScrollDirection(ScrollDirection::Horizontal);
    // The list is see-through: the bar's own white shape shows behind the items.
    m_collectionView->viewport()->setAutoFillBackground(false);
    m_collectionView->setStyleSheet(
        QStringLiteral("QScrollArea, QScrollArea > QWidget, QWidget#collectionContent"
                       " { background: transparent; }"));
    m_collectionView->layout().minimumLineSpacing = 0;
    m_collectionView->layout().minimumInteritemSpacing = 0;
    m_collectionView->setItemCount([this] { return static_cast<int>(m_tabbar.size()); });
    m_collectionView->setItemSize([this](int index) {
        // As tall as the whole bar: the list stops above the bar's lower edge and clips them.
        return itemSize(index,
            static_cast<int>(m_tabbar.size()),
            QSizeF(m_collectionView->viewport()->width(), height()));
    });
    m_collectionView->setCellBuilder([this](int index) { return configureCell(index); });
    m_collectionView->setOnSelect([this](int index) { didTapItem(index); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, kBottomInset);
    layout->setSpacing(0);
    layout->addWidget(m_collectionView);
}

QSizeF CustomTabBarView::itemSize(int index, int itemCount, QSizeF barSize)
{
    if (itemCount <= 0)
        return {};
    const qreal share = barSize.width() / itemCount;
    return { index == 1 ? share + 40 : share - 20, barSize.height() };
}

void CustomTabBarView::reloadData()
{
    m_collectionView->reloadData();
}

QWidget* CustomTabBarView::configureCell(int index)
{
    const Tabbar item = m_tabbar.at(index);
    if (index == 1) {
        auto* cell = new NewProjectCell;
        cell->lbl()->setText(localized(rawValue(item)));
        return cell;
    }
    auto* cell = new TabbarCell;
    cell->nameLbl()->setText(localized(rawValue(item)));
    const bool selected = index == m_selectedIndex;
    const int side = TabBarMetrics::current().iconSize;
    cell->selectedView()->setVisible(selected);
    if (selected) {
        cell->setIcon(Assets::image(selectedIconName(item), QSize(side, side)));
        cell->setTextColor(Assets::color(QStringLiteral("AccentColor")));
    } else {
        const QColor unhighlight = Assets::color(QStringLiteral("unhighlight"));
        cell->setIcon(Assets::image(unselectedIconName(item), QSize(side, side)), unhighlight);
        cell->setTextColor(unhighlight);
    }
    return cell;
}

void CustomTabBarView::didTapItem(int index)
{
    m_selectedIndex = index;
    reloadData();
    if (CustomTabBarViewDelegate* delegate = m_delegate.get())
        delegate->selectTab(index);
}

void CustomTabBarView::setTopCornerRadius(qreal radius)
{
    m_topCornerRadius = std::max<qreal>(0, radius);
    update();
}

QPainterPath CustomTabBarView::shape() const
{
    const qreal w = width();
    const qreal h = height();
    const qreal r = std::min({ m_topCornerRadius, w / 2, h });
    QPainterPath path;
    path.moveTo(0, h);
    path.lineTo(0, r);
    path.arcTo(QRectF(0, 0, r * 2, r * 2), 180, -90);
    path.lineTo(w - r, 0);
    path.arcTo(QRectF(w - r * 2, 0, r * 2, r * 2), 90, -90);
    path.lineTo(w, h);
    path.closeSubpath();
    return path;
}

void CustomTabBarView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(shape(), Qt::white);
}
