#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class Window;

// The app's quitting once it is asked for (the window closed, Ctrl+Q, SIGTERM): the worker
// takes nothing new, and the event loop keeps turning while the saves and exports it has
// taken end, for the worker's quit bound at most; then the application quits. Meanwhile a
// closed window stays closed and an open one is covered by a loader, so that it shows it is
// finishing and takes no input. A second request ends the process at once, and so does the
// bound, each saying which job it left.
class QuitWait final : public QObject
{
    Q_OBJECT
public:
    QuitWait(Window& window, QObject* parent);

    void request();
    // What a quit that comes from elsewhere (the application's own quit) does first instead of
    // the wait, so that it is decided as the app's other ways of quitting are.
    void setFirstAsk(std::function<void()> ask) { m_firstAsk = std::move(ask); }

protected:
    // The application's quit event, which comes when its last window has closed, asks for the
    // wait (never a second time); once the wait is over it goes through.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class State { Running, Waiting, Quitting };

    void coverWindow();
    void quitNow();

    QPointer<Window> m_window;
    QTimer m_bound;
    std::function<void()> m_firstAsk;
    State m_state = State::Running;
};
