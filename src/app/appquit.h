#pragma once

class Window;

// How the app ends. Closing its window and the desktop's Quit key (Ctrl+Q) first ask, when the
// editor has changes, the editor's save-draft question, whose answers then quit (or keep the
// app open on the editor); the session's SIGTERM asks nobody and keeps the editor's changes as
// a draft. A save the user chose on a save-draft sheet still sliding out goes to the worker
// before the app quits, whichever way. Then QuitWait takes over: the draft saves and exports
// already asked of the app's worker are finished and committed while nothing new starts and the
// interface keeps turning, for the worker's quit bound at most, and a second request ends the
// process at once. Then the event loop ends and the private temporary copies go.
namespace AppQuit {
void install(Window& window);
} // namespace AppQuit
