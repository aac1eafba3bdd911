#pragma once

// Connects the core layer's screen hooks to the interface: the toast function shows its
// banners on the top-most screen. Called once at start-up (and by the interface tests).
void installUiHooks();
