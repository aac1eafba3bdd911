#include "platform/view/gesturerecognizer.h"

#include "platform/view/view.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

// A window-space vector expressed in `view`'s coordinates (rotation and scale, no translation).
QPointF vectorInto(QPointF vector, const View* view)
{
    if (!view)
        return vector;
    return view->convertFrom(vector, nullptr) - view->convertFrom(QPointF(0, 0), nullptr);
}

QPointF vectorFrom(QPointF vector, const View* view)
{
    if (!view)
        return vector;
    return view->convert(vector, nullptr) - view->convert(QPointF(0, 0), nullptr);
}

double normalizedAngle(double angle)
{
    while (angle > std::numbers::pi)
        angle -= 2 * std::numbers::pi;
    while (angle <= -std::numbers::pi)
        angle += 2 * std::numbers::pi;
    return angle;
}

double seconds(qint64 from, qint64 to)
{
    return (to - from) / 1000.0;
}

// What pinch and rotation share: a cancel cancels, lifting down to fewer than two fingers ends
// a begun gesture (and fails one that never began once the last finger is up), and nothing
// happens with fewer than two fingers down. Empty when two fingers are down and moving.
std::optional<GestureRecognizer::Step> twoFingerLifecycle(const TouchEvent& event, bool begun)
{
    using Phase = TouchEvent::Phase;
    using Step = GestureRecognizer::Step;
    if (event.phase == Phase::Cancelled)
        return begun ? Step::Cancel : Step::Fail;
    const std::size_t down = event.touches.size();
    if (event.phase == Phase::Ended) {
        const std::size_t remaining = down - event.changedIds.size();
        if (remaining >= 2)
            return Step::None;
        if (begun)
            return Step::End;
        return remaining == 0 ? Step::Fail : Step::None;
    }
    if (down < 2)
        return Step::None;
    return std::nullopt;
}

} // namespace

GestureRecognizer::GestureRecognizer() = default;

GestureRecognizer::GestureRecognizer(Action action)
    : m_action(std::move(action))
{ }

GestureRecognizer::~GestureRecognizer() = default;

QPointF GestureRecognizer::location(const View* view) const
{
    const QPointF point = centroid();
    return view ? view->convertFrom(point, nullptr) : point;
}

QPointF GestureRecognizer::locationOfTouch(int index, const View* view) const
{
    if (index < 0 || index >= numberOfTouches())
        return location(view);
    const QPointF point = m_touches[static_cast<std::size_t>(index)].position;
    return view ? view->convertFrom(point, nullptr) : point;
}

QPointF GestureRecognizer::centroid() const
{
    if (m_touches.empty())
        return {};
    QPointF sum;
    for (const TouchPoint& touch : m_touches)
        sum += touch.position;
    return sum / static_cast<double>(m_touches.size());
}

GestureRecognizer::Step GestureRecognizer::handle(const TouchEvent& event)
{
    m_touches = event.touches;
    return evaluate(event);
}

void GestureRecognizer::transition(Step step)
{
    switch (step) {
    case Step::None:
        return;
    case Step::Begin:
        m_state = GestureState::Began;
        break;
    case Step::Change:
        m_state = GestureState::Changed;
        break;
    case Step::End:
        m_state = GestureState::Ended;
        break;
    case Step::Cancel:
        m_state = GestureState::Cancelled;
        break;
    case Step::Fail:
        m_state = GestureState::Failed;
        return; // a recogniser that never began is not reported
    }
    if (m_action) {
        const Action action = m_action; // the action may replace itself
        action(*this);
    }
}

void GestureRecognizer::reset()
{
    m_state = GestureState::Possible;
    m_touches.clear();
    resetValues();
}

// --- Tap ------------------------------------------------------------------------------------

GestureRecognizer::Step TapGestureRecognizer::evaluate(const TouchEvent& event)
{
    if (event.phase == TouchEvent::Phase::Cancelled)
        return Step::Fail;
    if (touches().size() > 1)
        return Step::Fail;
    const QPointF point = centroid();
    switch (event.phase) {
    case TouchEvent::Phase::Began:
        m_start = point;
        m_tracking = true;
        return Step::None;
    case TouchEvent::Phase::Moved:
        return QLineF(m_start, point).length() > kAllowableMovement ? Step::Fail : Step::None;
    case TouchEvent::Phase::Ended:
        if (!m_tracking || QLineF(m_start, point).length() > kAllowableMovement)
            return Step::Fail;
        return Step::End;
    case TouchEvent::Phase::Cancelled:
        break;
    }
    return Step::Fail;
}

void TapGestureRecognizer::resetValues()
{
    m_tracking = false;
    m_start = {};
}

// --- Pan ------------------------------------------------------------------------------------

QPointF PanGestureRecognizer::windowTranslation() const
{
    return m_offset + (centroid() - m_start);
}

QPointF PanGestureRecognizer::translation(const View* view) const
{
    return vectorInto(windowTranslation(), view);
}

void PanGestureRecognizer::setTranslation(QPointF translation, const View* view)
{
    m_offset = vectorFrom(translation, view);
    m_start = centroid();
}

QPointF PanGestureRecognizer::velocity(const View* view) const
{
    return vectorInto(m_velocity, view);
}

GestureRecognizer::Step PanGestureRecognizer::evaluate(const TouchEvent& event)
{
    using Phase = TouchEvent::Phase;
    if (event.phase == Phase::Cancelled)
        return hasBegun() ? Step::Cancel : Step::Fail;

    // The touch list of an Ended event still holds the lifted fingers: the translation is read
    // at their last positions. A change in the number of fingers moves the centroid, so the
    // start moves with it and the translation carries on from where it was.
    const QPointF point = centroid();
    if (event.phase == Phase::Began) {
        if (touches().size() == event.changedIds.size()) { // the first fingers of the sequence
            m_start = point;
            m_offset = {};
        } else {
            m_offset = m_offset + (m_lastCentroid - m_start);
            m_start = point;
        }
        m_lastCentroid = point;
        m_lastTime = event.timeMs;
        return Step::None;
    }

    if (event.timeMs > m_lastTime)
        m_velocity = (point - m_lastCentroid) / seconds(m_lastTime, event.timeMs);
    m_lastCentroid = point;
    m_lastTime = event.timeMs;

    const bool lastLifted =
        event.phase == Phase::Ended && touches().size() == event.changedIds.size();
    if (event.phase == Phase::Ended && !lastLifted) {
        // Some fingers remain: re-base on the ones still down after this event.
        QPointF sum;
        int remaining = 0;
        for (const TouchPoint& touch : touches()) {
            if (std::find(event.changedIds.begin(), event.changedIds.end(), touch.id)
                == event.changedIds.end()) {
                sum += touch.position;
                ++remaining;
            }
        }
        m_offset = windowTranslation();
        m_start = remaining ? sum / remaining : point;
        m_lastCentroid = m_start;
        return hasBegun() ? Step::Change : Step::None;
    }

    if (!hasBegun()) {
        if (lastLifted)
            return Step::Fail;
        return QLineF(QPointF(), windowTranslation()).length() >= kMinimumMovement ? Step::Begin
                                                                                   : Step::None;
    }
    return lastLifted ? Step::End : Step::Change;
}

void PanGestureRecognizer::resetValues()
{
    m_start = m_offset = m_lastCentroid = m_velocity = {};
    m_lastTime = 0;
}

// --- Pinch ----------------------------------------------------------------------------------

double PinchGestureRecognizer::distance() const
{
    const auto& list = touches();
    if (list.size() < 2)
        return 0.0;
    return QLineF(list[0].position, list[1].position).length();
}

double PinchGestureRecognizer::scale() const
{
    if (m_startDistance <= 0.0)
        return m_base;
    return m_base * distance() / m_startDistance;
}

void PinchGestureRecognizer::setScale(double scale)
{
    m_base = scale;
    m_startDistance = distance();
    m_lastScale = scale;
}

GestureRecognizer::Step PinchGestureRecognizer::evaluate(const TouchEvent& event)
{
    using Phase = TouchEvent::Phase;
    // The scale is read before the lift that ends the pinch.
    if (const auto step = twoFingerLifecycle(event, hasBegun()))
        return *step;
    if (event.phase == Phase::Began && m_startDistance <= 0.0) {
        m_startDistance = distance();
        m_base = 1.0;
        m_lastScale = 1.0;
        m_lastTime = event.timeMs;
        return Step::None;
    }
    if (m_startDistance <= 0.0)
        return Step::None;
    const double now = scale();
    if (event.timeMs > m_lastTime)
        m_velocity = (now - m_lastScale) / seconds(m_lastTime, event.timeMs);
    m_lastScale = now;
    m_lastTime = event.timeMs;
    if (!hasBegun())
        return std::abs(distance() - m_startDistance) >= kMinimumDistanceChange ? Step::Begin
                                                                                : Step::None;
    return Step::Change;
}

void PinchGestureRecognizer::resetValues()
{
    m_startDistance = 0.0;
    m_base = 1.0;
    m_lastScale = 1.0;
    m_velocity = 0.0;
    m_lastTime = 0;
}

// --- Rotation -------------------------------------------------------------------------------

double RotationGestureRecognizer::angle() const
{
    const auto& list = touches();
    if (list.size() < 2)
        return 0.0;
    const QPointF delta = list[1].position - list[0].position;
    return std::atan2(delta.y(), delta.x());
}

double RotationGestureRecognizer::turned() const
{
    return m_unwrapped - m_baseTurned;
}

double RotationGestureRecognizer::rotation() const
{
    return m_base + turned();
}

void RotationGestureRecognizer::setRotation(double rotation)
{
    m_base = rotation;
    m_baseTurned = m_unwrapped;
    m_lastRotation = rotation;
}

GestureRecognizer::Step RotationGestureRecognizer::evaluate(const TouchEvent& event)
{
    using Phase = TouchEvent::Phase;
    if (const auto step = twoFingerLifecycle(event, hasBegun()))
        return *step;
    if (event.phase == Phase::Began && !m_tracking) {
        m_tracking = true;
        m_previousAngle = angle();
        m_unwrapped = m_baseTurned = m_base = 0.0;
        m_lastRotation = 0.0;
        m_lastTime = event.timeMs;
        return Step::None;
    }
    if (!m_tracking)
        return Step::None;
    const double current = angle();
    m_unwrapped += normalizedAngle(current - m_previousAngle);
    m_previousAngle = current;
    const double now = rotation();
    if (event.timeMs > m_lastTime)
        m_velocity = (now - m_lastRotation) / seconds(m_lastTime, event.timeMs);
    m_lastRotation = now;
    m_lastTime = event.timeMs;
    if (!hasBegun())
        return std::abs(m_unwrapped) >= kMinimumRotation ? Step::Begin : Step::None;
    return Step::Change;
}

void RotationGestureRecognizer::resetValues()
{
    m_tracking = false;
    m_previousAngle = m_unwrapped = m_baseTurned = m_base = m_lastRotation = m_velocity = 0.0;
    m_lastTime = 0;
}
