#pragma once

class Window;

// How the app ends. Closing its window, the desktop's Quit key (Ctrl+Q) and the session's
// SIGTERM all end the event loop; then, before anything is torn down, the draft saves and
// exports already asked of the app's worker are finished and committed while nothing new
// starts, and the private temporary copies go.
namespace AppQuit {
void install(Window& window);
} // namespace AppQuit
