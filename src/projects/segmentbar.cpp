/*
 * Keeps one keyboard position over the bar's laid-out segments. setCurrentSegment clamps it and
 * moves the focus ring onto that segment. Arrow keys step it, and Return or Space hands it to the
 * pick callback.
 */
#include "projects/segmentbar.h"

#include "platform/ui/focusring.h"

#include <QKeyEvent>
#include <QLayout>

#include <algorithm>

namespace {
constexpr qreal kRingRadius = 12;
} // namespace

SegmentBar::SegmentBar(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // The ring lies inside the segment: the bar is exactly as high as its segments.
    FocusRing::setRingAround(this, nullptr, true);
    FocusRing::setRingRadius(this, kRingRadius);
}

void SegmentBar::setOnPick(std::function<void(int)> pick)
{
    m_pick = std::move(pick);
}

int SegmentBar::segmentCount() const
{
    // Without a layout there are no segments, and setCurrentSegment does nothing.
    return layout() ? layout()->count() : 0;
}

QWidget* SegmentBar::segment(int index) const
{
    if (!layout() || index < 0 || index >= layout()->count())
        return nullptr;
    return layout()->itemAt(index)->widget();
}

void SegmentBar::setCurrentSegment(int index)
{
    if (segmentCount() == 0)
        return;
    // The clamp keeps stepping past either end in place: with three segments, 3 becomes 2 and -1
    // becomes 0.
    m_current = std::clamp(index, 0, segmentCount() - 1);
    ringCurrentSegment();
}

void SegmentBar::ringCurrentSegment()
{
    FocusRing::setRingAround(this, segment(m_current), true);
    if (hasFocus())
        FocusRing::refresh();
}

void SegmentBar::keyPressEvent(QKeyEvent* event)
{
    const int forward = layoutDirection() == Qt::RightToLeft ? Qt::Key_Left : Qt::Key_Right;
    const int backward = forward == Qt::Key_Right ? Qt::Key_Left : Qt::Key_Right;
    const int key = event->key();
    if (key == forward || key == backward) {
        setCurrentSegment(m_current + (key == forward ? 1 : -1));
        return;
    }
    // Space counts with any modifiers, but Return or Enter counts only bare or with the keypad
    // modifier, so Shift+Return does not pick.
    const bool press = key == Qt::Key_Space
        || ((key == Qt::Key_Return || key == Qt::Key_Enter)
            && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier);
    if (press && m_pick) {
        m_pick(m_current);
        return;
    }
    // Unhandled keys go to the base class.
    QWidget::keyPressEvent(event);
}
