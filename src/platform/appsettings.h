#pragma once

#include "platform/userdefaults.h"

#include <QString>

// Deployment and configuration settings (cloud hosts, endpoints, time-outs, built-in URLs),
// kept apart from the user defaults in Settings.ini of the data folder. Every lookup names its
// default, so an absent key reads as the built-in value and a user can override any of them.
namespace AppSettings {
[[nodiscard]] UserDefaults& store();
void resetForTests();

[[nodiscard]] QString string(const QString& key, const QString& fallback);
[[nodiscard]] int integer(const QString& key, int fallback);
} // namespace AppSettings
