#pragma once

#include <QSizeF>
#include <QString>
#include <QUrl>

#include <optional>

// The thumbnail of a catalogue template: v1/templates/<category>/thumbnails/<index + 1>.png.
namespace TemplateThumbnail {
// Its download URL, or nothing after the line "Failed to construct image URL".
[[nodiscard]] std::optional<QUrl> url(const QString& category, int index);
// The catalogue's covers are 1280 x 720: the shape a thumbnail is shown in.
inline constexpr qreal kAspectRatio = 16.0 / 9.0;
// The largest box of a thumbnail's shape that fits `room`, so that a cover shows whole and
// undistorted however wide or narrow the room the list gives it.
[[nodiscard]] QSizeF fitted(QSizeF room);
} // namespace TemplateThumbnail
