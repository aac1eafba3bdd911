#pragma once

class Window;

// How the app ends. Closing its window, the desktop's Quit key (Ctrl+Q) and the session's
// SIGTERM all ask QuitWait: the draft saves and exports already asked of the app's worker are
// finished and committed while nothing new starts and the interface keeps turning, for the
// worker's quit bound at most; a second request ends the process at once. Then the event loop
// ends and the private temporary copies go.
namespace AppQuit {
void install(Window& window);
} // namespace AppQuit
