#include "platform/workerfontcache.h"

#include "platform/jobqueue.h"

#include <QFont>
#include <QGuiApplication>

namespace WorkerFontCache {
void followFontDatabase(JobQueue& worker)
{
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return; // no fonts without a GUI application
    // Qt tells of a font registered or removed on the thread that changed the database, before
    // the call returns, so the job is queued ahead of any render asked for afterwards. Qt has
    // no public call that clears another thread's font cache, nor a generation a thread could
    // check its cache against; QFont::cleanup() (in QFont's public interface, though left out
    // of Qt's reference) deletes the calling thread's cache, and the worker's next look-up
    // starts a new one, resolving the fonts it knew afresh as for a font new to the thread.
    QObject::connect(
        app,
        &QGuiApplication::fontDatabaseChanged,
        app,
        [&worker] { worker.run([] { QFont::cleanup(); }); },
        Qt::DirectConnection);
}
} // namespace WorkerFontCache
