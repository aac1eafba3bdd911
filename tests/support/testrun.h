#pragma once

// Runs every test of the suite once the application object exists; gives the exit code.
[[nodiscard]] int runAllTests(int argc, char** argv);

// Offscreen unless the caller chose a platform.
void useOffscreenPlatformByDefault();
