#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Reads a picture file that the user picked (a file of any origin, so treated as hostile)
// through ImageDecoder: the orientation tag is applied and the decoder's size and allocation
// limits hold. Only regular files up to kLargestFileBytes are read. Every refusal writes one
// line, "Failed to read image: <file name>: <reason>". Any thread.
namespace PickedImageReader {
inline constexpr qint64 kLargestFileBytes = 200LL * 1024 * 1024;

[[nodiscard]] std::optional<QImage> read(const QString& path);
} // namespace PickedImageReader
