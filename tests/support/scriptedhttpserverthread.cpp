#include "support/scriptedhttpserverthread.h"

ScriptedHttpServerThread::ScriptedHttpServerThread()
    : m_server(new ScriptedHttpServer)
{
    m_thread.setObjectName(QStringLiteral("scripted HTTP server"));
}

ScriptedHttpServerThread::~ScriptedHttpServerThread()
{
    if (!m_thread.isRunning()) {
        delete m_server;
        return;
    }
    // Its sockets must close in the thread that serves them.
    ScriptedHttpServer* const server = m_server;
    QMetaObject::invokeMethod(
        server, [server] { delete server; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}

void ScriptedHttpServerThread::start()
{
    m_server->moveToThread(&m_thread);
    m_thread.start();
}
