#include "platform/terminationsignal.h"

#include "platform/log.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {
// The write end of the pipe. A signal handler reaches nothing but such a value: it may not
// take locks or call into Qt.
std::atomic<int> signalPipe { -1 };
// Set by the handler, cleared once the main thread has read the pipe.
std::atomic<bool> signalUnread { false };

void handleTerminate(int)
{
    if (signalUnread.exchange(true))
        ::_exit(128 + SIGTERM);
    const char byte = 1;
    // Nothing to do when the pipe is full: a quit is already on its way.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe.load(), &byte, 1);
}
} // namespace

void TerminationSignal::quitOnTerminate(std::function<void()> onTerminate)
{
    if (signalPipe.load() >= 0 || !QCoreApplication::instance())
        return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        logLine(QStringLiteral("The session's end cannot be told apart from a crash: no pipe."));
        return;
    }
    const int readEnd = ends[0];
    signalPipe = ends[1];
    auto* notifier =
        new QSocketNotifier(readEnd, QSocketNotifier::Read, QCoreApplication::instance());
    if (!onTerminate)
        onTerminate = &QCoreApplication::quit;
    QObject::connect(notifier,
        &QSocketNotifier::activated,
        notifier,
        [readEnd, onTerminate = std::move(onTerminate)] {
            char bytes[16];
            while (::read(readEnd, bytes, sizeof bytes) > 0) { }
            signalUnread = false;
            onTerminate();
        });
    struct sigaction action = {};
    action.sa_handler = handleTerminate;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
}
