#include "app/quitwait.h"

#include "platform/jobqueue.h"
#include "platform/privatetempfiles.h"
#include "platform/ui/window.h"
#include "ui/customloader.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>

QuitWait::QuitWait(Window& window, QObject* parent)
    : QObject(parent)
    , m_window(&window)
{
    m_bound.setSingleShot(true);
    connect(&m_bound, &QTimer::timeout, this, [] {
        PrivateTempFiles::clear();
        JobQueue::shared().endAtQuitBound();
    });
}

void QuitWait::request()
{
    switch (m_state) {
    case State::Quitting:
        return;
    case State::Waiting:
        if (JobQueue::shared().unfinishedJobs().isEmpty())
            return quitNow(); // the answer that all have ended is on its way
        PrivateTempFiles::clear();
        JobQueue::shared().endLeavingJobs(QStringLiteral(
            "Quitting at once, as asked a second time while the app's worker was finishing."));
    case State::Running:
        break;
    }
    m_state = State::Waiting;
    if (JobQueue::shared().isBusy())
        coverWindow();
    m_bound.start(JobQueue::shared().quitBound());
    JobQueue::shared().finishThen(this, [this] { quitNow(); });
}

bool QuitWait::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit
        && m_state != State::Quitting) {
        // One closing of the window may bring more than one of them: they ask once.
        if (m_state == State::Running && m_firstAsk)
            m_firstAsk();
        else if (m_state == State::Running)
            request();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void QuitWait::coverWindow()
{
    if (!m_window || !m_window->isVisible())
        return;
    QFont font;
    font.setPixelSize(13);
    auto* curtain = new CustomLoader(
        std::nullopt, font, IndicatorTypes::ballRotateChase, Qt::white, QSizeF(40, 40), 10);
    curtain->setObjectName(QStringLiteral("quitCurtain"));
    curtain->show();
}

void QuitWait::quitNow()
{
    m_state = State::Quitting;
    m_bound.stop();
    QCoreApplication::quit();
}
