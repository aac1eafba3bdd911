#include "platform/view/touchdispatcher.h"

#include "platform/view/view.h"

#include <algorithm>

using Step = GestureRecognizer::Step;

void TouchDispatcher::setRootView(const std::shared_ptr<View>& root)
{
    if (m_root.lock() == root)
        return;
    touchesCancelled();
    m_root = root;
}

void TouchDispatcher::touchesBegan(const std::vector<TouchPoint>& touches, qint64 timeMs)
{
    if (touches.empty())
        return;
    const bool starting = m_touches.empty();
    std::vector<int> changed;
    QPointF sum;
    for (const TouchPoint& touch : touches) {
        const auto known = std::find_if(m_touches.begin(),
            m_touches.end(),
            [&](const TouchPoint& t) { return t.id == touch.id; });
        if (known != m_touches.end())
            continue; // already down: a repeated press is not a new finger
        m_touches.push_back(touch);
        changed.push_back(touch.id);
        sum += touch.position;
    }
    if (changed.empty())
        return;
    if (starting)
        startSequence(sum / static_cast<double>(changed.size()));
    deliver(TouchEvent::Phase::Began, changed, timeMs);
}

void TouchDispatcher::touchesMoved(const std::vector<TouchPoint>& touches, qint64 timeMs)
{
    std::vector<int> changed;
    for (const TouchPoint& touch : touches) {
        for (TouchPoint& down : m_touches) {
            if (down.id == touch.id && down.position != touch.position) {
                down.position = touch.position;
                changed.push_back(touch.id);
            }
        }
    }
    if (!changed.empty())
        deliver(TouchEvent::Phase::Moved, changed, timeMs);
}

void TouchDispatcher::touchesEnded(const std::vector<TouchPoint>& touches, qint64 timeMs)
{
    std::vector<int> changed;
    for (const TouchPoint& touch : touches) {
        for (TouchPoint& down : m_touches) {
            if (down.id == touch.id) {
                down.position = touch.position;
                changed.push_back(touch.id);
            }
        }
    }
    if (changed.empty())
        return;
    deliver(TouchEvent::Phase::Ended, changed, timeMs);
    std::erase_if(m_touches, [&](const TouchPoint& t) {
        return std::find(changed.begin(), changed.end(), t.id) != changed.end();
    });
    if (m_touches.empty())
        finishSequence();
}

void TouchDispatcher::touchesCancelled(qint64 timeMs)
{
    if (m_touches.empty())
        return;
    std::vector<int> all;
    for (const TouchPoint& touch : m_touches)
        all.push_back(touch.id);
    deliver(TouchEvent::Phase::Cancelled, all, timeMs);
    m_touches.clear();
    finishSequence();
}

void TouchDispatcher::press(QPointF position, qint64 timeMs)
{
    touchesBegan({ { kMouseTouchId, position } }, timeMs);
}

void TouchDispatcher::move(QPointF position, qint64 timeMs)
{
    touchesMoved({ { kMouseTouchId, position } }, timeMs);
}

void TouchDispatcher::release(QPointF position, qint64 timeMs)
{
    touchesEnded({ { kMouseTouchId, position } }, timeMs);
}

void TouchDispatcher::startSequence(QPointF hitPoint)
{
    m_participants.clear();
    m_winner.reset();
    m_hitView.reset();
    const std::shared_ptr<View> root = m_root.lock();
    if (!root)
        return;
    const std::shared_ptr<View> hit = root->hitTest(root->convertFrom(hitPoint, nullptr));
    m_hitView = hit;
    for (View* view = hit.get(); view; view = view->superview()) {
        for (const auto& recognizer : view->gestureRecognizers()) {
            if (recognizer->isEnabled()) {
                recognizer->reset();
                m_participants.push_back(recognizer);
            }
        }
        if (view == root.get())
            break;
    }
}

bool TouchDispatcher::stillInTree(const GestureRecognizer& recognizer) const
{
    const std::shared_ptr<View> root = m_root.lock();
    return root && recognizer.view() && recognizer.view()->isDescendant(root.get());
}

void TouchDispatcher::deliver(
    TouchEvent::Phase phase, const std::vector<int>& changed, qint64 timeMs)
{
    const TouchEvent event { phase, m_touches, changed, timeMs };
    if (m_winner) {
        // A view taken off the tree mid-gesture (an element removing itself) ends its gesture.
        const std::shared_ptr<GestureRecognizer> winner = m_winner;
        if (winner->state() == GestureState::Ended || winner->state() == GestureState::Cancelled)
            return; // its gesture is over; the remaining fingers only have to lift
        if (!winner->view()) { // its view is gone: nobody is left to tell
            winner->reset();
            m_winner.reset();
            return;
        }
        if (!stillInTree(*winner)) {
            if (winner->state() == GestureState::Began || winner->state() == GestureState::Changed)
                winner->transition(Step::Cancel);
            m_winner.reset();
            return;
        }
        const Step step = winner->handle(event);
        if (step != Step::Begin) // a winner that has begun only changes, ends or cancels
            winner->transition(step);
        return;
    }
    // Nearest first: the first that wants to begin or end wins on this event.
    const auto participants = m_participants;
    for (const auto& recognizer : participants) {
        if (recognizer->state() == GestureState::Failed || !stillInTree(*recognizer))
            continue;
        const Step step = recognizer->handle(event);
        if (step == Step::Fail) {
            recognizer->transition(Step::Fail);
            continue;
        }
        if (step != Step::Begin && step != Step::End)
            continue;
        for (const auto& other : participants) {
            if (other != recognizer && other->state() == GestureState::Possible)
                other->transition(Step::Fail);
        }
        m_winner = recognizer;
        recognizer->transition(step);
        return;
    }
}

void TouchDispatcher::finishSequence()
{
    for (const auto& recognizer : m_participants)
        recognizer->reset();
    m_participants.clear();
    m_winner.reset();
}
