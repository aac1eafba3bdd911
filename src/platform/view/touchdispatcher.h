#pragma once

#include "platform/view/gesturerecognizer.h"

#include <QPointF>

#include <memory>
#include <vector>

class View;

// Turns touches on a root view into gesture recognition, without any widget: the host widget
// feeds it from Qt's events, tests feed it directly.
//
// A touch sequence starts when the first finger goes down and ends when the last one lifts.
// At its start the tree is hit-tested at the centroid of the touches that began it; the enabled
// recognisers of the hit view and of its ancestors (nearest first) take part in the sequence
// and see all of its touches. The first that wants to begin (or, for a tap, to end) wins; when
// several want it on the same event the one nearest the hit view wins. The others fail.
// Positions are in window coordinates: the space in which the root view has its frame.
class TouchDispatcher
{
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    void setRootView(const std::shared_ptr<View>& root);
    [[nodiscard]] std::shared_ptr<View> rootView() const { return m_root.lock(); }

    void touchesBegan(const std::vector<TouchPoint>& touches, qint64 timeMs = 0);
    void touchesMoved(const std::vector<TouchPoint>& touches, qint64 timeMs = 0);
    void touchesEnded(const std::vector<TouchPoint>& touches, qint64 timeMs = 0);
    // Cancels the running sequence: a recogniser that has begun is told Cancelled.
    void touchesCancelled(qint64 timeMs = 0);

    // One finger (the mouse), for tests and the host.
    static constexpr int kMouseTouchId = 0;
    void press(QPointF position, qint64 timeMs = 0);
    void move(QPointF position, qint64 timeMs = 0);
    void release(QPointF position, qint64 timeMs = 0);

    [[nodiscard]] bool isTracking() const { return !m_touches.empty(); }
    [[nodiscard]] const std::vector<TouchPoint>& activeTouches() const { return m_touches; }
    // The view hit at the start of the running (or last) sequence.
    [[nodiscard]] std::shared_ptr<View> hitView() const { return m_hitView.lock(); }

private:
    void startSequence(QPointF hitPoint);
    void deliver(TouchEvent::Phase phase, const std::vector<int>& changed, qint64 timeMs);
    void finishSequence();
    [[nodiscard]] bool stillInTree(const GestureRecognizer& recognizer) const;

    std::weak_ptr<View> m_root;
    std::weak_ptr<View> m_hitView;
    std::vector<TouchPoint> m_touches;
    std::vector<std::shared_ptr<GestureRecognizer>> m_participants;
    std::shared_ptr<GestureRecognizer> m_winner;
};
