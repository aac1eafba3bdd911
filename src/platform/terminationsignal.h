#pragma once

#include <functional>

// The session's end: SIGTERM quits the application the Qt way (its event loop ends, aboutToQuit
// is emitted and everything the app does at quit runs) instead of ending the process on the
// spot. The signal handler only writes a byte to a pipe, which the main thread reads.
namespace TerminationSignal {
// Installs the handler once; later calls do nothing. Main thread, once the application exists.
// `quit` runs on the main thread for each SIGTERM in place of the application's quit, for an
// app that has something to do before it quits.
void quitOnTerminate(std::function<void()> quit = {});
} // namespace TerminationSignal
