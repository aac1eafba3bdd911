#pragma once

#include <functional>

// The session's end: SIGTERM quits the application the Qt way (its event loop ends, aboutToQuit
// is emitted and everything the app does at quit runs) instead of ending the process on the
// spot. The signal handler only writes a byte to a pipe, which the main thread reads. A SIGTERM
// that comes while the main thread has not read the one before (it is not turning) ends the
// process on the spot, as the sender asked twice.
namespace TerminationSignal {
// Installs the handler once; later calls do nothing. Each SIGTERM runs `onTerminate` on the
// main thread; without one the application quits. Main thread, once the application exists.
void quitOnTerminate(std::function<void()> onTerminate = {});
} // namespace TerminationSignal
