#include "app/appquit.h"

#include "app/quitwait.h"
#include "platform/jobqueue.h"
#include "platform/privatetempfiles.h"
#include "platform/terminationsignal.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

void AppQuit::install(Window& window)
{
    auto* quitting = new QuitWait(window, qApp);
    auto* quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    quitKey->setObjectName(QStringLiteral("quitKey"));
    quitKey->setContext(Qt::ApplicationShortcut);
    QObject::connect(quitKey, &QShortcut::activated, quitting, &QuitWait::request);
    // The application's own quit (the last window closed) waits as the other ways do.
    qApp->installEventFilter(quitting);
    TerminationSignal::quitOnTerminate([quitting = QPointer<QuitWait>(quitting)] {
        if (quitting)
            quitting->request();
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        JobQueue::shared().finishAtQuit();
        PrivateTempFiles::clear();
    });
}
