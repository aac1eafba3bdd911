#include "platform/ui/collectionviewflowlayout.h"

#include <algorithm>

namespace {
// Lays items out along one axis ("main", across the lines) and stacks lines along the other.
// For vertical scrolling the main axis is x; for horizontal scrolling it is y.
struct Line
{
    QList<int> items;
    qreal mainUsed = 0; // sum of the items' main extents
    qreal crossSize = 0; // the line's thickness
};
} // namespace

void CollectionViewFlowLayout::prepare(int itemCount, QSizeF viewportSize, SizeForItem sizes)
{
    m_sizeForItem = std::move(sizes);
    m_attributes.clear();
    for (int i = 0; i < std::max(0, itemCount); ++i)
        m_attributes.append({ i, QRectF() });
    layoutLines(viewportSize);
}

QSizeF CollectionViewFlowLayout::sizeForItem(int index) const
{
    if (m_sizeForItem) {
        const QSizeF size = m_sizeForItem(index);
        return QSizeF(std::max<qreal>(0, size.width()), std::max<qreal>(0, size.height()));
    }
    return itemSize;
}

void CollectionViewFlowLayout::layoutLines(QSizeF viewportSize)
{
    const bool vertical = scrollDirection == ScrollDirection::Vertical;
    auto mainOf = [vertical](QSizeF size) {
        return vertical ? size.width() : size.height();
    };
    auto crossOf = [vertical](QSizeF size) {
        return vertical ? size.height() : size.width();
    };
    const qreal mainStart = vertical ? sectionInset.left() : sectionInset.top();
    const qreal available = std::max<qreal>(0,
        (vertical ? viewportSize.width() - sectionInset.left() - sectionInset.right()
                  : viewportSize.height() - sectionInset.top() - sectionInset.bottom()));

    QList<Line> lines;
    for (LayoutAttributes& attributes : m_attributes) {
        const QSizeF size = sizeForItem(attributes.index);
        attributes.frame.setSize(size);
        const qreal main = mainOf(size);
        Line* line = lines.isEmpty() ? nullptr : &lines.last();
        const qreal needed = line ? line->mainUsed
                + minimumInteritemSpacing * static_cast<qreal>(line->items.size()) + main
                                  : main;
        if (!line || needed > available + 0.0001) {
            lines.append(Line {});
            line = &lines.last();
        }
        line->items.append(attributes.index);
        line->mainUsed += main;
        line->crossSize = std::max(line->crossSize, crossOf(size));
    }

    qreal cross = vertical ? sectionInset.top() : sectionInset.left();
    for (qsizetype l = 0; l < lines.size(); ++l) {
        const Line& line = lines.at(l);
        const qsizetype count = line.items.size();
        const qreal free = available - line.mainUsed;
        qreal gap = minimumInteritemSpacing;
        qreal position = mainStart;
        if (count == 1)
            position = mainStart + std::max<qreal>(0, free / 2);
        else if (count > 1)
            gap = std::max(minimumInteritemSpacing, free / static_cast<qreal>(count - 1));
        for (int index : line.items) {
            QRectF& frame = m_attributes[index].frame;
            const QSizeF size = frame.size();
            const qreal across = cross + (line.crossSize - crossOf(size)) / 2;
            frame.moveTopLeft(vertical ? QPointF(position, across) : QPointF(across, position));
            position += mainOf(size) + gap;
        }
        cross += line.crossSize;
        if (l + 1 < lines.size())
            cross += minimumLineSpacing;
    }
    const qreal crossEnd = cross + (vertical ? sectionInset.bottom() : sectionInset.right());
    if (vertical)
        m_contentSize = QSizeF(viewportSize.width(), lines.isEmpty() ? 0 : crossEnd);
    else
        m_contentSize = QSizeF(lines.isEmpty() ? 0 : crossEnd, viewportSize.height());
}

QList<LayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElements(
    const QRectF& rect) const
{
    QList<LayoutAttributes> found;
    for (const LayoutAttributes& attributes : m_attributes) {
        const QRectF& frame = attributes.frame;
        if (rect.intersects(frame) || rect.contains(frame.topLeft()))
            found.append(attributes);
    }
    return found;
}
