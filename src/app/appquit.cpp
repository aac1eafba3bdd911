#include "app/appquit.h"

#include "platform/jobqueue.h"
#include "platform/privatetempfiles.h"
#include "platform/terminationsignal.h"
#include "platform/ui/window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QShortcut>

void AppQuit::install(Window& window)
{
    auto* quitKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), &window);
    quitKey->setObjectName(QStringLiteral("quitKey"));
    quitKey->setContext(Qt::ApplicationShortcut);
    QObject::connect(quitKey, &QShortcut::activated, qApp, &QCoreApplication::quit);
    TerminationSignal::quitOnTerminate();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        JobQueue::shared().finish();
        PrivateTempFiles::clear();
    });
}
