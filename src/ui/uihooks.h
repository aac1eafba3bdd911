#pragma once

// Connects the core layer's screen hooks to the interface: the toast function shows its
// banners on the top-most screen, and an address the desktop cannot open is shown to the
// user in an alert. Called once at start-up (and by the interface tests).
void installUiHooks();
