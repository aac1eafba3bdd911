#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QWidget;

// A pan that starts at the left edge of a widget, like the platform's screen-edge pan: a press
// within the edge band that then moves to the right begins it, and its release ends it, which
// calls the handler.
class EdgeSwipe final : public QObject
{
    Q_OBJECT
public:
    // Watches `view` and every widget inside it; the handler runs once per ended swipe.
    EdgeSwipe(QWidget* view, std::function<void()> ended);

    static constexpr int kEdgeBand = 20; // points from the left edge where a swipe may start
    static constexpr int kMinimumTravel = 10; // rightward travel before the swipe begins

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QWidget* widget);
    enum class State { Possible, Tracking, Began };

    QWidget* m_view;
    std::function<void()> m_ended;
    State m_state = State::Possible;
    QPoint m_start;
};
