#pragma once

// Makes the screens of the editor area known to the "Main" storyboard by their class names, so
// that the router can create them. Called once at start-up, before the first route; calling it
// again changes nothing.
void registerEditorScreens();
