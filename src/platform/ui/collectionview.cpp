#include "platform/ui/collectionview.h"

#include "platform/ui/animator.h"
#include "platform/ui/focusring.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kDragThreshold = 6;
constexpr int kBuildMargin = 200; // cells are built a little before they scroll into view
} // namespace

CollectionView::CollectionView(QWidget* parent)
    : QScrollArea(parent)
    , m_layout(std::make_unique<CollectionViewFlowLayout>())
{
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    FocusRing::setRingAround(this, nullptr, true); // the current item, once there is one
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("collectionContent"));
    m_content->installEventFilter(this);
    setWidget(m_content);
    // setWidget() turns the content's fill on; the list shows what lies behind it instead.
    m_content->setAutoFillBackground(false);
    // Mirroring is ours: the scroll area itself always runs left to right. Set once the
    // content exists, since the direction change lays the content out.
    setLayoutDirection(Qt::LeftToRight);
    auto scrolled = [this] {
        placeCells();
        emit didScroll();
    };
    watchParentDirection();
    // A control inside an item that gets the focus (Tab from outside the list) comes into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        scrollToFocusedCell(now);
    });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!m_keepingLeadingOffset)
            m_leadingOffset = leadingOffset();
    });
    // A range that changes (a resize, a new content width) keeps the reading side in view:
    // right to left that is the right end, which moves with the range.
    connect(
        horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] { restoreLeadingOffset(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
}

CollectionView::~CollectionView()
{
    if (m_directionSource)
        m_directionSource->removeEventFilter(this);
}

void CollectionView::setItemCount(CountProvider count)
{
    m_countProvider = std::move(count);
}

void CollectionView::setItemSize(SizeProvider size)
{
    m_sizeProvider = std::move(size);
}

void CollectionView::setCellBuilder(CellBuilder builder)
{
    m_builder = std::move(builder);
}

void CollectionView::setOnSelect(SelectHandler handler)
{
    m_onSelect = std::move(handler);
    updateFocusPolicy();
}

void CollectionView::updateFocusPolicy()
{
    // A list with items to pick is a Tab stop; an empty one or one that only shows is not.
    setFocusPolicy(m_onSelect && m_count > 0 ? Qt::TabFocus : Qt::NoFocus);
}

void CollectionView::setCurrentItem(int index)
{
    if (m_count <= 0)
        return;
    m_current = std::clamp(index, 0, m_count - 1);
    scrollToItem(m_current, ScrollPosition::None, Animated::No);
    placeCells(); // the item is built before it is ringed
    FocusRing::setRingAround(this, cellForItem(m_current), true);
    FocusRing::refresh();
}

void CollectionView::focusInEvent(QFocusEvent* event)
{
    QScrollArea::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
        // The keyboard starts at the first item in view (or the one picked before).
        const QList<int> visible = indexesForVisibleItems();
        int start = visible.isEmpty() ? 0 : visible.first();
        if (m_current >= 0 && visible.contains(m_current))
            start = m_current;
        setCurrentItem(start);
        return;
    }
    // A window coming to the front does not move the list, but the ring still shows where the
    // keyboard is.
    if (m_count <= 0)
        return;
    if (m_current < 0 || m_current >= m_count) {
        const QList<int> visible = indexesForVisibleItems();
        m_current = visible.isEmpty() ? 0 : visible.first();
    }
    placeCells();
    FocusRing::setRingAround(this, cellForItem(m_current), true);
    FocusRing::refresh();
}

void CollectionView::scrollToFocusedCell(QWidget* focus)
{
    if (!focus || !m_content->isAncestorOf(focus))
        return;
    QWidget* cell = focus;
    while (cell && cell->parentWidget() != m_content)
        cell = cell->parentWidget();
    const int index = indexForCell(cell);
    if (index >= 0)
        scrollToItem(index, ScrollPosition::None, Animated::No);
}

void CollectionView::keyPressEvent(QKeyEvent* event)
{
    const bool horizontal = m_layout->scrollDirection == ScrollDirection::Horizontal;
    // Right to left, the next item lies to the left.
    const int forward = horizontal && mirrored() ? Qt::Key_Left : Qt::Key_Right;
    const int backward = forward == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    const int key = event->key();
    if (m_count > 0 && (key == forward || key == (horizontal ? 0 : Qt::Key_Down))) {
        setCurrentItem(m_current + 1);
        return;
    }
    if (m_count > 0 && (key == backward || key == (horizontal ? 0 : Qt::Key_Up))) {
        setCurrentItem(m_current - 1);
        return;
    }
    const bool press = key == Qt::Key_Space
        || ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && event->modifiers() == Qt::NoModifier);
    if (press && m_current >= 0 && m_current < m_count) {
        const int index = m_current;
        m_selected = index;
        if (m_onSelect)
            m_onSelect(index);
        emit didSelectItem(index);
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void CollectionView::setLayout(std::unique_ptr<CollectionViewFlowLayout> layout)
{
    if (!layout)
        return;
    layout->scrollDirection = m_layout->scrollDirection;
    m_layout = std::move(layout);
    relayout();
}

void CollectionView::setScrollDirection(ScrollDirection direction)
{
    m_layout->scrollDirection = direction;
    relayout();
}

bool CollectionView::mirrored() const
{
    const QWidget* parent = parentWidget();
    const Qt::LayoutDirection direction =
        parent ? parent->layoutDirection() : QGuiApplication::layoutDirection();
    return direction == Qt::RightToLeft;
}

void CollectionView::reloadData()
{
    for (const QPointer<QWidget>& cell : std::as_const(m_cells))
        delete cell.data();
    m_cells.clear();
    m_count = m_countProvider ? std::max(0, m_countProvider()) : 0;
    m_cells.resize(m_count);
    if (m_selected >= m_count)
        m_selected = -1;
    if (m_current >= m_count)
        m_current = -1;
    updateFocusPolicy();
    // Right to left, a horizontal list begins at its right end, where its first item is.
    if (mirrored() && m_layout->scrollDirection == ScrollDirection::Horizontal)
        m_leadingOffset = 0;
    relayout();
}

void CollectionView::reloadItems(const QList<int>& indices)
{
    for (int index : indices) {
        if (index < 0 || index >= m_count)
            continue;
        delete m_cells[index].data();
        m_cells[index] = nullptr;
    }
    relayout();
}

void CollectionView::relayout()
{
    const QSizeF viewportSize = visibleSize();
    SizeProvider sizes = m_sizeProvider;
    const QSizeF fixed = m_layout->itemSize;
    m_layout->prepare(
        m_count, viewportSize, [sizes, fixed](int index) { return sizes ? sizes(index) : fixed; });
    const QSizeF content = m_layout->contentSize();
    m_frames.clear();
    const QList<LayoutAttributes> attributes =
        m_layout->layoutAttributesForElements(QRectF(QPointF(-1, -1), content + QSizeF(2, 2)));
    for (const LayoutAttributes& item : attributes)
        m_frames.insert(item.index, item.frame);
    m_content->setLayoutDirection(mirrored() ? Qt::RightToLeft : Qt::LeftToRight);
    m_content->resize(
        QSize(static_cast<int>(std::ceil(mirrored() ? mirroredWidth() : content.width())),
            static_cast<int>(std::ceil(content.height()))));
    updateScrollRange();
    restoreLeadingOffset(); // also when only the direction changed
    placeCells();
}

int CollectionView::leadingOffset() const
{
    const QScrollBar* bar = horizontalScrollBar();
    return mirrored() ? bar->maximum() - bar->value() : bar->value();
}

void CollectionView::restoreLeadingOffset()
{
    QScrollBar* bar = horizontalScrollBar();
    const QScopedValueRollback keeping(m_keepingLeadingOffset, true);
    const int leading = std::clamp(m_leadingOffset, 0, bar->maximum());
    bar->setValue(mirrored() ? bar->maximum() - leading : leading);
}

void CollectionView::updateScrollRange()
{
    // The scroll area sets its ranges only once it is on screen; an offset set before then
    // (a list opened at a later page, a mirrored list at its right end) needs them now.
    const QSize visible = visibleSize();
    const QSize content = m_content->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - visible.width()));
    horizontalScrollBar()->setPageStep(visible.width());
    verticalScrollBar()->setRange(0, std::max(0, content.height() - visible.height()));
    verticalScrollBar()->setPageStep(visible.height());
}

QSize CollectionView::visibleSize() const
{
    // The scroll bars are always off, so this is the viewport's size, also while the scroll
    // area is hidden and its viewport has not followed a resize yet.
    return maximumViewportSize();
}

QRectF CollectionView::contentFrame(int index) const
{
    QRectF frame = m_frames.value(index);
    if (mirrored())
        frame.moveLeft(mirroredWidth() - frame.right());
    return frame;
}

qreal CollectionView::mirroredWidth() const
{
    // Items fewer than fill the list start at its right edge, as more would.
    return std::max(m_layout->contentSize().width(), qreal(visibleSize().width()));
}

void CollectionView::buildCell(int index)
{
    if (!m_builder || m_cells.at(index))
        return;
    QWidget* cell = m_builder(index);
    if (!cell)
        return;
    cell->setParent(m_content);
    m_cells[index] = cell;
    cell->show();
}

void CollectionView::placeCells()
{
    const QRectF visible = QRectF(contentOffset(), QSizeF(visibleSize()))
                               .adjusted(-kBuildMargin, -kBuildMargin, kBuildMargin, kBuildMargin);
    for (int index = 0; index < m_count; ++index) {
        const QRectF frame = contentFrame(index);
        if (!m_cells.at(index) && (visible.intersects(frame) || visible.contains(frame.topLeft())))
            buildCell(index);
        if (QWidget* cell = m_cells.at(index))
            cell->setGeometry(frame.toAlignedRect());
    }
}

QWidget* CollectionView::cellForItem(int index) const
{
    if (index < 0 || index >= m_cells.size())
        return nullptr;
    return m_cells.at(index).data();
}

int CollectionView::indexForCell(const QWidget* cell) const
{
    for (int index = 0; index < m_cells.size(); ++index) {
        if (m_cells.at(index) == cell)
            return index;
    }
    return -1;
}

QRectF CollectionView::frameForItem(int index) const
{
    return contentFrame(index).translated(-contentOffset());
}

QList<int> CollectionView::indexesForVisibleItems() const
{
    const QRectF visible(contentOffset(), QSizeF(visibleSize()));
    QList<int> found;
    for (int index = 0; index < m_count; ++index) {
        if (visible.intersects(contentFrame(index)))
            found.append(index);
    }
    return found;
}

void CollectionView::selectItem(int index)
{
    m_selected = (index >= 0 && index < m_count) ? index : -1;
}

int CollectionView::currentPage() const
{
    const int width = visibleSize().width();
    if (width <= 0)
        return 0;
    return static_cast<int>(std::lround(contentOffset().x() / width));
}

QPointF CollectionView::contentOffset() const
{
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QSizeF CollectionView::contentSize() const
{
    return m_layout->contentSize();
}

QPointF CollectionView::clampedOffset(QPointF offset) const
{
    return QPointF(std::clamp<qreal>(offset.x(), 0, horizontalScrollBar()->maximum()),
        std::clamp<qreal>(offset.y(), 0, verticalScrollBar()->maximum()));
}

void CollectionView::setContentOffset(QPointF offset, Animated animated)
{
    const QPointF target = clampedOffset(offset);
    if (!isAnimated(animated)) {
        horizontalScrollBar()->setValue(qRound(target.x()));
        verticalScrollBar()->setValue(qRound(target.y()));
        return;
    }
    const QPointF start = contentOffset();
    Animator::Options options;
    options.duration = 0.3;
    options.curve = AnimationCurve::EaseInOut;
    Animator::animate(
        this,
        options,
        [this, start, target](qreal t) {
            const QPointF at = start + (target - start) * t;
            horizontalScrollBar()->setValue(qRound(at.x()));
            verticalScrollBar()->setValue(qRound(at.y()));
        },
        [this](bool) { emit didEndScrolling(); });
}

void CollectionView::scrollToItem(int index, ScrollPosition position, Animated animated)
{
    if (index < 0 || index >= m_count)
        return;
    const QRectF frame = contentFrame(index);
    const QSizeF view = visibleSize();
    QPointF offset = contentOffset();
    switch (position) {
    case ScrollPosition::Left:
        offset.setX(frame.left());
        break;
    case ScrollPosition::CenteredHorizontally:
        offset.setX(frame.center().x() - view.width() / 2);
        break;
    case ScrollPosition::Right:
        offset.setX(frame.right() - view.width());
        break;
    case ScrollPosition::Top:
        offset.setY(frame.top());
        break;
    case ScrollPosition::CenteredVertically:
        offset.setY(frame.center().y() - view.height() / 2);
        break;
    case ScrollPosition::Bottom:
        offset.setY(frame.bottom() - view.height());
        break;
    case ScrollPosition::None:
        if (frame.left() < offset.x())
            offset.setX(frame.left());
        else if (frame.right() > offset.x() + view.width())
            offset.setX(frame.right() - view.width());
        if (frame.top() < offset.y())
            offset.setY(frame.top());
        else if (frame.bottom() > offset.y() + view.height())
            offset.setY(frame.bottom() - view.height());
        break;
    }
    setContentOffset(offset, animated);
}

void CollectionView::snapToPage()
{
    const int width = visibleSize().width();
    if (!m_paging || width <= 0)
        return;
    setContentOffset(QPointF(currentPage() * width, contentOffset().y()), Animated::Yes);
}

void CollectionView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout();
}

void CollectionView::changeEvent(QEvent* event)
{
    QScrollArea::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        watchParentDirection();
    if (event->type() == QEvent::ParentChange || event->type() == QEvent::LayoutDirectionChange)
        relayout();
}

void CollectionView::watchParentDirection()
{
    // The list keeps its own left-to-right direction, so a direction change of the parent it
    // mirrors (a language switch) does not reach it by itself.
    if (m_directionSource)
        m_directionSource->removeEventFilter(this);
    m_directionSource = parentWidget();
    if (m_directionSource)
        m_directionSource->installEventFilter(this);
}

void CollectionView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const bool shifted = event->modifiers().testFlag(Qt::ShiftModifier);
    if (m_layout->scrollDirection == ScrollDirection::Vertical) {
        if (delta.y() == 0 || shifted) {
            event->ignore(); // sideways: for a row that scrolls that way, if there is one
            return;
        }
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y() / 2);
        event->accept();
        return;
    }
    // A row: a sideways wheel or Shift with the wheel scrolls it. A plain wheel belongs to the
    // page the row sits in, so that the page scrolls wherever the pointer is; a row on its own
    // takes that one too.
    int amount = delta.x();
    if (amount == 0 && (shifted || !insideVerticalList()))
        amount = delta.y();
    if (amount == 0) {
        event->ignore();
        return;
    }
    if (m_paging) {
        const int step = amount > 0 ? -1 : 1;
        setContentOffset(QPointF((currentPage() + step) * visibleSize().width(), 0), Animated::Yes);
    } else {
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - amount / 2);
    }
    event->accept();
}

bool CollectionView::insideVerticalList() const
{
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (const auto* list = qobject_cast<const CollectionView*>(up))
            return list->scrollDirection() == ScrollDirection::Vertical;
    }
    return false;
}

bool CollectionView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_directionSource && watched != m_content) {
        if (event->type() == QEvent::LayoutDirectionChange)
            relayout();
        return QScrollArea::eventFilter(watched, event);
    }
    if (watched != m_content)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        m_pressPos = mouse->globalPosition().toPoint();
        m_pressOffset = contentOffset();
        m_dragging = true;
        m_dragged = false;
        return true;
    }
    case QEvent::MouseMove: {
        if (!m_dragging)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QPoint moved = mouse->globalPosition().toPoint() - m_pressPos;
        if (!m_dragged && moved.manhattanLength() < kDragThreshold)
            return true;
        m_dragged = true;
        const bool horizontal = m_layout->scrollDirection == ScrollDirection::Horizontal;
        const QPointF offset = horizontal ? QPointF(m_pressOffset.x() - moved.x(), 0)
                                          : QPointF(0, m_pressOffset.y() - moved.y());
        setContentOffset(offset, Animated::No);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        if (!m_dragging)
            break;
        auto* mouse = static_cast<QMouseEvent*>(event);
        m_dragging = false;
        if (m_dragged) {
            if (m_paging)
                snapToPage();
            else
                emit didEndScrolling();
            return true;
        }
        QWidget* hit = m_content->childAt(mouse->position().toPoint());
        while (hit && hit->parentWidget() != m_content)
            hit = hit->parentWidget();
        const int index = indexForCell(hit);
        if (index >= 0) {
            m_selected = index;
            if (m_onSelect)
                m_onSelect(index);
            emit didSelectItem(index);
        }
        return true;
    }
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}
