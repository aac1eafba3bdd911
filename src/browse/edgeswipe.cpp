/*
 * Detects a horizontal pan that starts in a narrow band at the view's leading edge: the left one,
 * or the right one when the view's layout runs right to left. One filter object is installed on
 * the view and on every descendant, including ones added later, and keeps a three-step state
 * across press, move and release. The handler runs, and the release is swallowed, only when the
 * press started in the band and the pointer then travelled far enough inwards.
 */
#include "browse/edgeswipe.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QWidget>

// Parented to the view, so the filter is deleted with it.
EdgeSwipe::EdgeSwipe(QWidget* view, std::function<void()> ended)
    : QObject(view)
    , m_view(view)
    , m_ended(std::move(ended))
{
    watch(view);
}

void EdgeSwipe::watch(QWidget* widget)
{
    // Descendants already present are covered here; later ones through ChildAdded.
    widget->installEventFilter(this);
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool EdgeSwipe::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
        // Cells built later are watched too, so a swipe that starts on one still counts.
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
            watch(child);
        break;
    case QEvent::MouseButtonPress: {
        // Global coordinates mapped into the view, so the point is the same whichever descendant
        // received the press.
        const QPoint at =
            m_view->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // With a 400-point-wide right-to-left view, a press at x 380 or more qualifies; left to
        // right, x 20 or less.
        const bool fromEdge = m_view->layoutDirection() == Qt::RightToLeft
            ? at.x() >= m_view->width() - kEdgeBand
            : at.x() <= kEdgeBand;
        m_state = fromEdge ? State::Tracking : State::Possible;
        m_start = at;
        break;
    }
    case QEvent::MouseMove: {
        if (m_state != State::Tracking)
            break;
        const QPoint at =
            m_view->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        // Travel is measured inwards from the start; moving back towards the edge gives a negative
        // value and never begins the swipe.
        const int travel = m_view->layoutDirection() == Qt::RightToLeft ? m_start.x() - at.x()
                                                                        : at.x() - m_start.x();
        if (travel >= kMinimumTravel)
            m_state = State::Began;
        break;
    }
    case QEvent::MouseButtonRelease: {
        // State resets on every release, so each press starts afresh.
        const bool began = m_state == State::Began;
        m_state = State::Possible;
        if (began && m_ended) {
            m_ended();
            return true; // the swipe was not a tap on what lies under it
        }
        break;
    }
    default:
        break;
    }
    Q_UNUSED(watched);
    return false;
}
