#pragma once

#include <QWidget>

#include <functional>

// The row of segments at the top of the projects screen, as one Tab stop. Its ring goes round
// the segment the keyboard is on; the arrow keys move it along the row as the row shows
// (right to left, the next segment lies to the left), and Return or Space picks that segment.
// The segments are the row's widgets, in the order of its layout.
class SegmentBar final : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentBar(QWidget* parent = nullptr);

    // What Return or Space does: picks the segment of that index.
    void setOnPick(std::function<void(int)> pick);
    // The segment the keyboard is on. The screen sets it to the segment picked, however it
    // was picked, so that Tab comes back to the segment that shows.
    [[nodiscard]] int currentSegment() const { return m_current; }
    void setCurrentSegment(int index);
    [[nodiscard]] int segmentCount() const;
    [[nodiscard]] QWidget* segment(int index) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ringCurrentSegment();

    std::function<void(int)> m_pick;
    int m_current = 0;
};
