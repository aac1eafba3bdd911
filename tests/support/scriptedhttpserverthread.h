#pragma once

#include "support/scriptedhttpserver.h"

#include <QThread>

// A scripted server served from a thread of its own, so that a test can watch its own event loop
// (or block in it) while the server streams. Set the routes through server() before start();
// afterwards only the server's address and its thread-safe counters may be read.
class ScriptedHttpServerThread final
{
public:
    ScriptedHttpServerThread();
    ~ScriptedHttpServerThread();
    ScriptedHttpServerThread(const ScriptedHttpServerThread&) = delete;
    ScriptedHttpServerThread& operator=(const ScriptedHttpServerThread&) = delete;

    [[nodiscard]] ScriptedHttpServer& server() { return *m_server; }
    void start();

private:
    QThread m_thread;
    ScriptedHttpServer* m_server; // deleted in its own thread
};
