#pragma once

#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

class ViewController;

// Shows alerts and pickers one after another: a screen handed to the queue is presented from
// the top-most screen once the one the queue showed before has gone, no presentation or
// dismissal is running and no alert is on top, so none reorders, covers or cuts off another.
// Without a presenter the waiting screens are dropped, as the platform drops an alert it cannot
// show.
class PresentationQueue final : public QObject
{
    Q_OBJECT
public:
    [[nodiscard]] static PresentationQueue& shared();

    // `shown` runs once the screen is on screen (not when it is dropped).
    void enqueue(std::unique_ptr<ViewController> screen, std::function<void()> shown = {});
    [[nodiscard]] int pendingCount() const { return static_cast<int>(m_pending.size()); }
    // The screen on screen that the queue showed last, while it is up.
    [[nodiscard]] ViewController* current() const { return m_current.data(); }
    // Tests only: forgets what waits.
    void resetForTests();

private:
    PresentationQueue() = default;
    void pump();
    void pumpSoon(int delayMilliseconds = 0);
    [[nodiscard]] bool isBusy() const;
    void waitForTransition();

    struct Pending
    {
        std::unique_ptr<ViewController> screen;
        std::function<void()> shown;
    };
    std::deque<Pending> m_pending;
    QPointer<ViewController> m_current;
    bool m_pumpScheduled = false;
    QMetaObject::Connection m_waiting; // set while the queue waits for a transition to end
};
