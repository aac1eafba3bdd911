#pragma once

#include "app/customtabbarviewdelegate.h"
#include "model/appenums.h"
#include "platform/ui/weakdelegate.h"

#include <QList>
#include <QPainterPath>
#include <QSizeF>
#include <QWidget>

class CollectionView;

// The tab shell's bottom bar: one row of items (templates, new project, my projects) in a
// horizontal list that stops 15 points above the bar's lower edge. The middle item is wider
// and has no selected look. Like every plain view, the bar follows the interface direction, so
// a right-to-left interface lists the tabs from the right.
class CustomTabBarView final : public QWidget
{
    Q_OBJECT
public:
    explicit CustomTabBarView(const QList<Tabbar>& tabbar, QWidget* parent = nullptr);

    [[nodiscard]] CollectionView* collectionView() const { return m_collectionView; }
    [[nodiscard]] const QList<Tabbar>& tabbar() const { return m_tabbar; }

    [[nodiscard]] int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index) { m_selectedIndex = index; }

    [[nodiscard]] CustomTabBarViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(CustomTabBarViewDelegate* delegate) { m_delegate.reset(delegate); }

    void reloadData();

    // The bar is white with its two top corners rounded by this radius; the shell draws its
    // shadow.
    [[nodiscard]] qreal topCornerRadius() const { return m_topCornerRadius; }
    void setTopCornerRadius(qreal radius);
    // The bar's outline in its own coordinates.
    [[nodiscard]] QPainterPath shape() const;

    // The size of an item: the middle one (index 1) is 60 points wider than each of the
    // others, and together they fill the bar's width; each is as high as the whole bar.
    [[nodiscard]] static QSizeF itemSize(int index, int itemCount, QSizeF barSize);
    static constexpr int kBottomInset = 15;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setupView();
    [[nodiscard]] QWidget* configureCell(int index);
    void didTapItem(int index);

    CollectionView* m_collectionView = nullptr;
    WeakDelegate<CustomTabBarViewDelegate> m_delegate;
    int m_selectedIndex = 0;
    qreal m_topCornerRadius = 0;
    QList<Tabbar> m_tabbar;
};
