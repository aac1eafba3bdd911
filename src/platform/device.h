#pragma once

#include <QString>

#include <optional>

enum class Idiom { Phone, Pad };

// What kind of device the interface is laid out for. On the desktop the idiom is a setting
// ("deviceIdiom": "phone" or "pad") that the command line can override.
namespace Device {
[[nodiscard]] Idiom idiom();
void setIdiom(Idiom idiom);
[[nodiscard]] inline bool isPad()
{
    return idiom() == Idiom::Pad;
}
[[nodiscard]] std::optional<Idiom> idiomFromName(const QString& name);
// Pixels per point of the main screen (a setting "screenScale" overrides it).
[[nodiscard]] qreal screenScale();
// The machine's model name for reports, e.g. "ThinkPad X1 Carbon".
[[nodiscard]] QString modelName();
[[nodiscard]] QString systemVersion();
} // namespace Device
