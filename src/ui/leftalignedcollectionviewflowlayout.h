#pragma once

#include "platform/ui/collectionviewflowlayout.h"

// A flow layout that packs the items of each row to the left: each row starts at the section
// inset, and items follow one another at the minimum inter-item spacing plus 5 points.
class LeftAlignedCollectionViewFlowLayout final : public CollectionViewFlowLayout
{
public:
    [[nodiscard]] QList<LayoutAttributes> layoutAttributesForElements(
        const QRectF& rect) const override;

    // The packing itself, on attributes as the base layout gives them.
    [[nodiscard]] static QList<LayoutAttributes> leftAligned(
        QList<LayoutAttributes> attributes, qreal leftInset, qreal interitemSpacing);
};
