/*
 * Implements a scrollable list of fixed-height LayersCell rows that can be dragged into a new
 * order. reloadData reads the row count from a callback, grows or shrinks the kept cells to match,
 * lets the filler callback fill each row, and then placeRows lays them out. An event filter on the
 * content widget turns a left press, a move beyond the drag distance and a release into beginDrag,
 * dragTo and endDrag. During a drag, placeRows floats the pressed row at m_dragY and closes the
 * other rows around dropRow. endDrag only emits rowMoved; the rows change order when the owner
 * reloads.
 */
#include "editor/layerstable.h"

#include "editor/layerscell.h"
#include "platform/ui/animator.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QScrollBar>

LayersTable::LayersTable(QWidget* parent)
    : QScrollArea(parent)
{
    setObjectName(QStringLiteral("tableView"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // placeRows sizes the content widget, not the scroll area, so its height is always the row
    // count times the row height.
    setWidgetResizable(false);
    m_content = new QWidget;
    m_content->setObjectName(QStringLiteral("tableContent"));
    m_content->installEventFilter(this);
    setWidget(m_content);
    viewport()->setAutoFillBackground(false);
    m_content->setAutoFillBackground(false);
}

void LayersTable::reloadData()
{
    // A missing count callback or a negative count gives zero rows.
    const int count = m_count ? qMax(0, m_count()) : 0;
    while (m_cells.size() > count)
        delete m_cells.takeLast().data();
    while (m_cells.size() < count) {
        auto* cell = new LayersCell(m_content);
        cell->show();
        m_cells.append(cell);
    }
    for (int row = 0; row < count; ++row) {
        if (m_filler)
            m_filler(*m_cells.at(row), row);
    }
    placeRows();
}

void LayersTable::reloadRow(int row)
{
    LayersCell* cell = cellForRow(row);
    if (!cell || !m_filler)
        return;
    m_filler(*cell, row);
    // Setting this effect replaces any effect already on the cell; the animation fades the row
    // from 0.35 opacity to full with a duration of 0.25.
    auto* fade = new QGraphicsOpacityEffect(cell);
    cell->setGraphicsEffect(fade);
    Animator::Options options;
    options.duration = 0.25;
    // Guarded pointers let both callbacks skip their work if the cell or the effect is gone before
    // the animation ends.
    QPointer<QGraphicsOpacityEffect> effect = fade;
    Animator::animate(
        cell,
        options,
        [effect](qreal progress) {
            if (effect)
                effect->setOpacity(0.35 + 0.65 * progress);
        },
        [cell = QPointer<LayersCell>(cell), effect](bool) {
            // The effect is removed only while it is still the cell's effect, so an effect set in
            // the meantime, such as a drag shadow, is left in place.
            if (cell && effect && cell->graphicsEffect() == effect)
                cell->setGraphicsEffect(nullptr);
        });
}

LayersCell* LayersTable::cellForRow(int row) const
{
    if (row < 0 || row >= m_cells.size())
        return nullptr;
    return m_cells.at(row).data();
}

int LayersTable::rowAt(QPoint viewportPoint) const
{
    // The scroll offset turns a viewport point into a content y: a y of 30 at scroll 100 is
    // content 130, which is row 2.
    const int y = viewportPoint.y() + verticalScrollBar()->value();
    const int row = y / LayersCell::kHeight;
    return y >= 0 && row < m_cells.size() ? row : -1;
}

void LayersTable::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    placeRows();
}

void LayersTable::placeRows()
{
    const int width = viewport()->width();
    const int count = static_cast<int>(m_cells.size());
    m_content->resize(width, count * LayersCell::kHeight);
    // target is the slot left empty for the dropped row. With rows 0 to 3 and row 0 dragged to y
    // 100, target is 2, so rows 1, 2 and 3 take slots 0, 1 and 3.
    const int target = m_dragging ? dropRow() : -1;
    int slot = 0;
    for (int row = 0; row < count; ++row) {
        LayersCell* cell = m_cells.at(row);
        if (m_dragging && row == m_pressedRow) {
            // The dragged row follows the pointer at m_dragY and takes no slot.
            cell->setGeometry(0, m_dragY, width, LayersCell::kHeight);
            continue;
        }
        // While a row is dragged the others close up around the place it would land.
        if (slot == target)
            ++slot;
        cell->setGeometry(0, slot * LayersCell::kHeight, width, LayersCell::kHeight);
        ++slot;
    }
    if (m_dragging)
        m_cells.at(m_pressedRow)->raise();
}

int LayersTable::dropRow() const
{
    const int last = static_cast<int>(m_cells.size()) - 1;
    // Rounds the dragged top to the nearest row and clamps it to the list: a top of 120 gives 2.4,
    // which rounds to row 2.
    return qBound(0, qRound(m_dragY / double(LayersCell::kHeight)), last);
}

bool LayersTable::eventFilter(QObject* watched, QEvent* event)
{
    // Only the content widget's mouse events drive the drag; every other event goes to the base
    // filter.
    if (watched != m_content)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        const int y = qRound(mouse->position().y());
        // A press below the last row sets no pressed row and is left unhandled.
        m_pressedRow = y / LayersCell::kHeight < m_cells.size() ? y / LayersCell::kHeight : -1;
        m_pressY = y;
        // The press is consumed only when it lands on a row.
        return m_pressedRow >= 0;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (m_pressedRow < 0 || !(mouse->buttons() & Qt::LeftButton))
            break;
        const int y = qRound(mouse->position().y());
        // The drag starts only once the pointer has moved the platform's drag distance vertically
        // from the press, so a plain click never lifts a row.
        if (!m_dragging && qAbs(y - m_pressY) >= QApplication::startDragDistance())
            beginDrag();
        if (m_dragging)
            dragTo(y);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_pressedRow < 0)
            break;
        // A release also ends a drag that never started; that only clears the pressed row and
        // reports no move.
        endDrag();
        return true;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

void LayersTable::beginDrag()
{
    m_dragging = true;
    // The drag begins with the row's top at its resting place.
    m_dragY = m_pressedRow * LayersCell::kHeight;
    // The lifted row floats above the others.
    auto* lift = new QGraphicsDropShadowEffect(m_cells.at(m_pressedRow));
    lift->setBlurRadius(18);
    lift->setOffset(0, 4);
    lift->setColor(QColor(31, 31, 41, 60));
    m_cells.at(m_pressedRow)->setGraphicsEffect(lift);
    m_content->setCursor(Qt::ClosedHandCursor);
}

void LayersTable::dragTo(int contentY)
{
    const int last = static_cast<int>(m_cells.size()) - 1;
    m_dragY = qBound(
        0, m_pressedRow * LayersCell::kHeight + contentY - m_pressY, last * LayersCell::kHeight);
    placeRows();
    // Scrolls so the area under the pointer stays in view as it nears an edge.
    ensureVisible(0, contentY, 0, LayersCell::kHeight);
}

void LayersTable::endDrag()
{
    const int from = m_pressedRow;
    const bool dragged = m_dragging;
    // A press with no drag keeps from equal to to, so no move is reported.
    const int to = dragged ? dropRow() : from;
    if (LayersCell* lifted = cellForRow(from); lifted && dragged)
        lifted->setGraphicsEffect(nullptr);
    m_pressedRow = -1;
    m_dragging = false;
    m_content->unsetCursor();
    // With the drag cleared, the rows go back to their unchanged order until the owner reloads.
    placeRows();
    if (dragged && to != from)
        emit rowMoved(from, to);
}
