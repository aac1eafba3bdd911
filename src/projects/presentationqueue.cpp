#include "projects/presentationqueue.h"

#include "platform/mainqueue.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/presentationevents.h"
#include "platform/ui/viewcontroller.h"
#include "ui/keywindow.h"

namespace {
bool isInTransition(const ViewController* screen)
{
    return screen && (screen->isBeingPresented() || screen->isBeingDismissed());
}
} // namespace

PresentationQueue& PresentationQueue::shared()
{
    static auto* const instance = new PresentationQueue; // never destroyed
    return *instance;
}

void PresentationQueue::resetForTests()
{
    disconnect(m_waiting);
    m_waiting = {};
    m_pending.clear();
    m_current = nullptr;
}

void PresentationQueue::enqueue(std::unique_ptr<ViewController> screen, std::function<void()> shown)
{
    if (!screen)
        return;
    m_pending.push_back({ std::move(screen), std::move(shown) });
    pumpSoon();
}

bool PresentationQueue::isBusy() const
{
    // The screen shown before is still up (an alert that waits for its tap, a picker).
    if (m_current && m_current->presentingViewController())
        return true;
    ViewController* top = currentPresenter();
    // One alert at a time: one shown by someone else (a consent question) is waited for too.
    if (qobject_cast<AlertController*>(top))
        return true;
    for (ViewController* screen = top; screen; screen = screen->presentingViewController()) {
        if (isInTransition(screen))
            return true;
    }
    return false;
}

void PresentationQueue::pumpSoon(int delayMilliseconds)
{
    if (m_pumpScheduled)
        return;
    m_pumpScheduled = true;
    MainQueue::after(delayMilliseconds, [this] {
        m_pumpScheduled = false;
        pump();
    });
}

void PresentationQueue::waitForTransition()
{
    // Whatever keeps the queue waiting ends with a transition (or with the queue's own screen
    // going, watched below), so the queue sleeps until one ends instead of looking again.
    if (m_waiting)
        return;
    m_waiting =
        connect(&PresentationEvents::shared(), &PresentationEvents::transitionEnded, this, [this] {
            disconnect(m_waiting);
            m_waiting = {};
            pumpSoon();
        });
}

void PresentationQueue::pump()
{
    if (m_pending.empty())
        return;
    ViewController* presenter = currentPresenter();
    if (!presenter) {
        m_pending.clear(); // nothing to show them on
        return;
    }
    if (isBusy()) {
        waitForTransition();
        return;
    }
    Pending next = std::move(m_pending.front());
    m_pending.pop_front();
    m_current = next.screen.get();
    connect(next.screen.get(), &QObject::destroyed, this, [this] { pumpSoon(); });
    presenter->present(std::move(next.screen), Animated::Yes, std::move(next.shown));
    pumpSoon();
}
