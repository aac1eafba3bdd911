#pragma once

#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class LayersCell;

// The layers sheet's list: one 50-point row per layer, always in reordering mode. A row is
// dragged (by its grip or anywhere else on it outside the eye button) to another place; the
// table then reports the move and the owner reloads it. Cells are kept and used again, each
// one filled afresh by the owner.
class LayersTable final : public QScrollArea
{
    Q_OBJECT
public:
    using CellFiller = std::function<void(LayersCell& cell, int row)>;

    explicit LayersTable(QWidget* parent = nullptr);

    void setRowCount(std::function<int()> count) { m_count = std::move(count); }
    void setCellFiller(CellFiller filler) { m_filler = std::move(filler); }

    void reloadData();
    // Fills one row again, fading it in the way a row reload animates.
    void reloadRow(int row);
    [[nodiscard]] int numberOfRows() const { return static_cast<int>(m_cells.size()); }
    [[nodiscard]] LayersCell* cellForRow(int row) const;
    // The row under a point of the table's viewport; -1 below the last row.
    [[nodiscard]] int rowAt(QPoint viewportPoint) const;

signals:
    void rowMoved(int from, int to);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeRows();
    [[nodiscard]] int dropRow() const;
    void beginDrag();
    void dragTo(int contentY);
    void endDrag();

    std::function<int()> m_count;
    CellFiller m_filler;
    QWidget* m_content = nullptr;
    QList<QPointer<LayersCell>> m_cells;

    int m_pressedRow = -1;
    int m_pressY = 0;
    int m_dragY = 0; // the dragged row's top while dragging
    bool m_dragging = false;
};
