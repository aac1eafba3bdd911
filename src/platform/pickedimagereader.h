#pragma once

#include "platform/expected.h"

#include <QImage>
#include <QString>

#include <optional>

// Reads a picture file that the user picked (a file of any origin, so treated as hostile)
// through ImageDecoder: the orientation tag is applied and the decoder's size and allocation
// limits hold, except that a photo larger than the size limits is read scaled down to fit them
// rather than refused. Only regular files up to kLargestFileBytes are read. Every refusal
// writes one line, "Failed to read image: <file name>: <reason>". Any thread.
namespace PickedImageReader {
inline constexpr qint64 kLargestFileBytes = 200LL * 1024 * 1024;

// Why a picked file gave no picture, as far as the user is told.
enum class Refusal {
    Unreadable, // missing, damaged, too large, or not a file at all
    FormatNotSupported, // none of the formats the decoder reads
};

[[nodiscard]] Expected<QImage, Refusal> readPicture(const QString& path);
[[nodiscard]] std::optional<QImage> read(const QString& path);
} // namespace PickedImageReader
