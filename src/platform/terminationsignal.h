#pragma once

// The session's end: SIGTERM quits the application the Qt way (its event loop ends, aboutToQuit
// is emitted and everything the app does at quit runs) instead of ending the process on the
// spot. The signal handler only writes a byte to a pipe, which the main thread reads.
namespace TerminationSignal {
// Installs the handler once; later calls do nothing. Main thread, once the application exists.
void quitOnTerminate();
} // namespace TerminationSignal
