#pragma once

#include "platform/ui/collectionviewflowlayout.h"
#include "platform/ui/uikittypes.h"

#include <QHash>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <memory>

// Where scrollToItem() puts the item in the visible area.
enum class ScrollPosition {
    None,
    Left,
    CenteredHorizontally,
    Right,
    Top,
    CenteredVertically,
    Bottom
};

// A list or grid of cells given by a count, a size and a cell builder, laid out by a flow
// layout (replaceable, e.g. by the left-aligned one). Cells are widgets that the collection
// view owns; reloading rebuilds them. Mirrored for a right-to-left interface when scrolling
// horizontally.
class CollectionView : public QScrollArea
{
    Q_OBJECT
public:
    using CountProvider = std::function<int()>;
    using SizeProvider = std::function<QSizeF(int index)>;
    // Builds the cell widget for an item; the collection view takes ownership.
    using CellBuilder = std::function<QWidget*(int index)>;
    using SelectHandler = std::function<void(int index)>;

    explicit CollectionView(QWidget* parent = nullptr);
    ~CollectionView() override;

    void setItemCount(CountProvider count);
    void setItemSize(SizeProvider size);
    void setCellBuilder(CellBuilder builder);
    void setOnSelect(SelectHandler handler);

    // The layout; the default is a vertical flow layout.
    [[nodiscard]] CollectionViewFlowLayout& layout() { return *m_layout; }
    void setLayout(std::unique_ptr<CollectionViewFlowLayout> layout);
    void setScrollDirection(ScrollDirection direction);
    [[nodiscard]] ScrollDirection scrollDirection() const { return m_layout->scrollDirection; }

    void reloadData();
    void reloadItems(const QList<int>& indices);
    [[nodiscard]] int numberOfItems() const { return m_count; }
    [[nodiscard]] QWidget* cellForItem(int index) const;
    [[nodiscard]] int indexForCell(const QWidget* cell) const;
    // The frame of an item in the viewport's coordinates (mirrored when right-to-left).
    [[nodiscard]] QRectF frameForItem(int index) const;
    [[nodiscard]] QList<int> indexesForVisibleItems() const;

    // Selection: a click on a cell selects it and calls the handler. selectItem() does not.
    void selectItem(int index);
    // The item the keyboard is on while the list has the focus: the arrow keys move it, Return
    // or Space picks it. -1: none yet.
    [[nodiscard]] int currentItem() const { return m_current; }
    [[nodiscard]] int selectedItem() const { return m_selected; }

    [[nodiscard]] bool isPagingEnabled() const { return m_paging; }
    void setPagingEnabled(bool enabled) { m_paging = enabled; }
    // The visible page when paging horizontally.
    [[nodiscard]] int currentPage() const;

    [[nodiscard]] QPointF contentOffset() const;
    void setContentOffset(QPointF offset, Animated animated);
    [[nodiscard]] QSizeF contentSize() const;
    void scrollToItem(int index, ScrollPosition position, Animated animated);

signals:
    void didSelectItem(int index);
    void didScroll();
    // After a drag or an animated scroll has come to rest.
    void didEndScrolling();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void relayout();
    void updateScrollRange();
    // How far the list is scrolled from its reading start: the left end, or right to left the
    // right end. Kept across resizes and direction changes.
    [[nodiscard]] int leadingOffset() const;
    void restoreLeadingOffset();
    void watchParentDirection();
    void setCurrentItem(int index);
    void scrollToFocusedCell(QWidget* focus);
    void updateFocusPolicy();
    [[nodiscard]] bool insideVerticalList() const;
    [[nodiscard]] QSize visibleSize() const;
    void buildCell(int index);
    void placeCells();
    [[nodiscard]] bool mirrored() const;
    [[nodiscard]] QRectF contentFrame(int index) const;
    // The width the items are mirrored in, right to left: the content's, or the list's when
    // the items do not fill it.
    [[nodiscard]] qreal mirroredWidth() const;
    void snapToPage();
    [[nodiscard]] QPointF clampedOffset(QPointF offset) const;

    std::unique_ptr<CollectionViewFlowLayout> m_layout;
    CountProvider m_countProvider;
    SizeProvider m_sizeProvider;
    CellBuilder m_builder;
    SelectHandler m_onSelect;
    QWidget* m_content = nullptr;
    QPointer<QWidget> m_directionSource; // the parent whose direction the list mirrors
    QList<QPointer<QWidget>> m_cells;
    QHash<int, QRectF> m_frames;
    int m_count = 0;
    int m_selected = -1;
    int m_current = -1;
    bool m_paging = false;
    QPoint m_pressPos;
    QPointF m_pressOffset;
    int m_leadingOffset = 0;
    bool m_keepingLeadingOffset = false; // the offset follows the list, not the other way
    bool m_dragging = false;
    bool m_dragged = false;
};
