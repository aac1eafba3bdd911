#pragma once

#include <QString>

#include <functional>

class InstanceLock;

// What must hold before the app writes anything into its data folder: the folder is usable,
// and no other running copy of the app uses it.
namespace StartupChecks {
using Reporter = std::function<void(const QString& message)>;

// Each says what is wrong through `report` and answers false.
[[nodiscard]] bool checkDataFolder(const QString& path, const Reporter& report);
[[nodiscard]] bool lockDataFolder(InstanceLock& lock, const QString& path, const Reporter& report);

// Both checks for the real data folder, reporting in a message box and on the console, then
// opens the store so that a damaged one is found at once. The lock is held until the process
// ends. False: the app must exit with a non-zero status.
[[nodiscard]] bool run();

// When the store had to be replaced at start-up, tells the user once, in an alert over the
// current screen, where the damaged file was kept.
void presentDamagedStoreNotice();
} // namespace StartupChecks
