#include "platform/mainqueue.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

void MainQueue::async(std::function<void()> work)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(work), Qt::QueuedConnection);
}

void MainQueue::after(int milliseconds, std::function<void()> work)
{
    // The timer must start on the main thread, which owns the application object.
    async([milliseconds, work = std::move(work)]() mutable {
        QTimer::singleShot(milliseconds, QCoreApplication::instance(), std::move(work));
    });
}

void MainQueue::background(std::function<void()> work)
{
    QThreadPool::globalInstance()->start(std::move(work));
}

bool MainQueue::isMainThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}
