#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QIODevice;

// Decodes pictures that the user picks (files of any origin, so treated as hostile): the
// picture's orientation tag is applied, and a picture whose pixels would need more memory
// than the allocation limit, or whose sides exceed the largest side, gives nothing. Every
// refusal writes one line, "Failed to read image: <name>: <reason>". Any thread.
namespace ImageDecoder {
inline constexpr int kAllocationLimitMegabytes = 256;
inline constexpr int kLargestSide = 16384;
inline constexpr qint64 kLargestFileBytes = 200LL * 1024 * 1024;

[[nodiscard]] std::optional<QImage> decodeFile(const QString& path);
// `name` only labels the failure line.
[[nodiscard]] std::optional<QImage> decode(QIODevice* device, const QString& name);
} // namespace ImageDecoder
