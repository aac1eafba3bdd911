#pragma once

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>

#include <functional>

enum class ScrollDirection { Vertical, Horizontal };

// Where one item of a collection view lies, in content coordinates (left-to-right; the
// collection view mirrors them for a right-to-left interface).
struct LayoutAttributes
{
    int index = 0;
    QRectF frame;
};

// The platform's flow layout: items placed in lines across the scroll direction. Within a
// line the items are spread out so that the line fills the available width, keeping at least
// the minimum inter-item spacing (a line with one item is centred); lines are the minimum
// line spacing apart, and items are centred across their line.
class CollectionViewFlowLayout
{
public:
    using SizeForItem = std::function<QSizeF(int index)>;

    CollectionViewFlowLayout() = default;
    virtual ~CollectionViewFlowLayout() = default;
    CollectionViewFlowLayout(const CollectionViewFlowLayout&) = delete;
    CollectionViewFlowLayout& operator=(const CollectionViewFlowLayout&) = delete;

    ScrollDirection scrollDirection = ScrollDirection::Vertical;
    QSizeF itemSize { 50, 50 };
    qreal minimumLineSpacing = 10;
    qreal minimumInteritemSpacing = 10;
    QMarginsF sectionInset;

    // Called by the collection view before each layout pass.
    void prepare(int itemCount, QSizeF viewportSize, SizeForItem sizes);

    [[nodiscard]] QSizeF contentSize() const { return m_contentSize; }
    // The items whose frames meet the rectangle, in item order.
    [[nodiscard]] virtual QList<LayoutAttributes> layoutAttributesForElements(
        const QRectF& rect) const;
    [[nodiscard]] int itemCount() const { return static_cast<int>(m_attributes.size()); }
    [[nodiscard]] QSizeF sizeForItem(int index) const;

private:
    void layoutLines(QSizeF viewportSize);

    SizeForItem m_sizeForItem;
    QList<LayoutAttributes> m_attributes;
    QSizeF m_contentSize;
};
