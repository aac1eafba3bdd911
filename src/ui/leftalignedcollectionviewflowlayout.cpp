#include "ui/leftalignedcollectionviewflowlayout.h"

#include <algorithm>

QList<LayoutAttributes> LeftAlignedCollectionViewFlowLayout::layoutAttributesForElements(
    const QRectF& rect) const
{
    return leftAligned(CollectionViewFlowLayout::layoutAttributesForElements(rect),
        sectionInset.left(),
        minimumInteritemSpacing);
}

QList<LayoutAttributes> LeftAlignedCollectionViewFlowLayout::leftAligned(
    QList<LayoutAttributes> attributes, qreal leftInset, qreal interitemSpacing)
{
    qreal left = leftInset;
    qreal rowBottom = -1;
    for (LayoutAttributes& item : attributes) {
        // An item at or below the lowest bottom edge seen so far starts a new row.
        if (item.frame.top() >= rowBottom)
            left = leftInset;
        item.frame.moveLeft(left);
        left += item.frame.width() + interitemSpacing + 5;
        rowBottom = std::max(rowBottom, item.frame.bottom());
    }
    return attributes;
}
