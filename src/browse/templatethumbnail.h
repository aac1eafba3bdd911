#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The thumbnail of a catalogue template: v1/templates/<category>/thumbnails/<index + 1>.png.
namespace TemplateThumbnail {
// Its download URL, or nothing after the line "Failed to construct image URL".
[[nodiscard]] std::optional<QUrl> url(const QString& category, int index);
} // namespace TemplateThumbnail
