#pragma once

#include <QPointF>

#include <functional>
#include <memory>
#include <vector>

class View;

// The states of a recogniser. A discrete one (tap) goes from Possible straight to Ended; a
// continuous one (pan, pinch, rotation) goes Began, Changed..., then Ended or Cancelled.
// Failed means it never recognised its gesture in this touch sequence.
enum class GestureState { Possible, Began, Changed, Ended, Cancelled, Failed };

// One finger on the host, in window coordinates (those of the host widget).
struct TouchPoint
{
    int id = 0;
    QPointF position;
};

// What a recogniser is shown on each event of a touch sequence: every touch that is down
// (for an ended touch, including it at its last position), and which of them changed.
struct TouchEvent
{
    enum class Phase { Began, Moved, Ended, Cancelled };
    Phase phase = Phase::Began;
    std::vector<TouchPoint> touches;
    std::vector<int> changedIds;
    qint64 timeMs = 0;
};

// Recognises one gesture from the touches on its view and reports it to its action.
// Attach it with View::addGestureRecognizer; the view owns it, and the recogniser keeps a plain
// pointer back that the view clears when it lets the recogniser go or is destroyed.
// The touch dispatcher (owned by the host) feeds it; one recogniser of a touch sequence wins.
class GestureRecognizer : public std::enable_shared_from_this<GestureRecognizer>
{
public:
    using Action = std::function<void(GestureRecognizer&)>;

    GestureRecognizer();
    explicit GestureRecognizer(Action action);
    virtual ~GestureRecognizer();
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    // Called on every state change after Possible: Began, Changed, Ended, Cancelled (a
    // recogniser that fails before beginning is not reported).
    void setAction(Action action) { m_action = std::move(action); }
    [[nodiscard]] GestureState state() const { return m_state; }
    [[nodiscard]] View* view() const { return m_view; }
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    // The centroid of the touches, converted into `view` (null: window coordinates).
    [[nodiscard]] QPointF location(const View* view) const;
    [[nodiscard]] QPointF locationOfTouch(int index, const View* view) const;
    [[nodiscard]] int numberOfTouches() const { return static_cast<int>(m_touches.size()); }

    // --- Driven by the touch dispatcher ---------------------------------------------------
    // What a recogniser wants after seeing an event. The dispatcher decides whether it may
    // begin (only one recogniser of a sequence does) and then calls transition().
    enum class Step { None, Begin, Change, End, Cancel, Fail };
    Step handle(const TouchEvent& event);
    void transition(Step step);
    // Back to Possible for the next touch sequence.
    void reset();

protected:
    // Subclasses read the touches and update their values; the base keeps the touch list.
    virtual Step evaluate(const TouchEvent& event) = 0;
    virtual void resetValues() { }
    [[nodiscard]] const std::vector<TouchPoint>& touches() const { return m_touches; }
    [[nodiscard]] QPointF centroid() const;
    [[nodiscard]] bool hasBegun() const
    {
        return m_state == GestureState::Began || m_state == GestureState::Changed;
    }

private:
    Action m_action;
    View* m_view = nullptr;
    std::vector<TouchPoint> m_touches;
    GestureState m_state = GestureState::Possible;
    bool m_enabled = true;

    friend class View;
};

// A single short touch: ends (recognised) when the finger lifts within a small distance of where
// it went down; more than one finger or a longer movement fails it.
class TapGestureRecognizer final : public GestureRecognizer
{
public:
    static constexpr double kAllowableMovement = 10.0;
    using GestureRecognizer::GestureRecognizer;

protected:
    Step evaluate(const TouchEvent& event) override;
    void resetValues() override;

private:
    QPointF m_start;
    bool m_tracking = false;
};

// A drag: begins once the centroid has moved kMinimumMovement points from where it went down,
// ends when the last finger lifts. Adding or lifting a finger does not make the translation jump.
class PanGestureRecognizer final : public GestureRecognizer
{
public:
    static constexpr double kMinimumMovement = 10.0;
    using GestureRecognizer::GestureRecognizer;

    // Since the start (or since the last setTranslation), converted into `view`'s coordinates
    // as a vector (null: window coordinates).
    [[nodiscard]] QPointF translation(const View* view) const;
    void setTranslation(QPointF translation, const View* view);
    // Points per second in `view`'s coordinates, from the last two events' times.
    [[nodiscard]] QPointF velocity(const View* view) const;

protected:
    Step evaluate(const TouchEvent& event) override;
    void resetValues() override;

private:
    [[nodiscard]] QPointF windowTranslation() const;

    QPointF m_start; // centroid at the start, in window coordinates
    QPointF m_offset; // window translation carried over finger changes and resets
    QPointF m_lastCentroid; // for the velocity
    QPointF m_velocity; // window points per second
    qint64 m_lastTime = 0;
};

// Two fingers moving apart or together: scale is the distance between them over the distance
// at the start. It begins once the distance has changed by kMinimumDistanceChange points and
// ends when fewer than two fingers remain.
class PinchGestureRecognizer final : public GestureRecognizer
{
public:
    static constexpr double kMinimumDistanceChange = 3.0;
    using GestureRecognizer::GestureRecognizer;

    [[nodiscard]] double scale() const;
    // From now on the scale grows from `scale` (an action sets 1 to get increments).
    void setScale(double scale);
    [[nodiscard]] double velocity() const { return m_velocity; } // scale per second

protected:
    Step evaluate(const TouchEvent& event) override;
    void resetValues() override;

private:
    [[nodiscard]] double distance() const;

    double m_startDistance = 0.0;
    double m_base = 1.0;
    double m_lastScale = 1.0;
    double m_velocity = 0.0;
    qint64 m_lastTime = 0;
};

// Two fingers turning: rotation (radians, clockwise on screen positive) is the angle of the line
// between them minus the angle at the start. It begins once that passes kMinimumRotation and
// ends when fewer than two fingers remain.
class RotationGestureRecognizer final : public GestureRecognizer
{
public:
    static constexpr double kMinimumRotation = 0.05;
    using GestureRecognizer::GestureRecognizer;

    [[nodiscard]] double rotation() const;
    // From now on the rotation grows from `rotation` (an action sets 0 to get increments).
    void setRotation(double rotation);
    [[nodiscard]] double velocity() const { return m_velocity; } // radians per second

protected:
    Step evaluate(const TouchEvent& event) override;
    void resetValues() override;

private:
    [[nodiscard]] double angle() const; // of the line between the first two touches
    [[nodiscard]] double turned() const; // since the start, unwrapped

    double m_previousAngle = 0.0;
    double m_unwrapped = 0.0; // turned since the start, across the +-pi seam
    double m_baseTurned = 0.0;
    double m_base = 0.0;
    double m_lastRotation = 0.0;
    double m_velocity = 0.0;
    qint64 m_lastTime = 0;
    bool m_tracking = false;
};
