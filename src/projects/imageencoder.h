#pragma once

#include "projects/saveformats.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// The encodings of an exported picture.
namespace ImageEncoder {
// zlib level of the PNG files. On a photo-like 2560 x 1440 canvas level 1 takes about a quarter
// of the time of zlib's default level 6 for a file about a tenth larger, and level 3 already
// half again as long for 6% less (bench/projects/export_bench).
inline constexpr int kPngCompressionLevel = 1;

// JPEG at a compression quality between 0 and 1, see-through areas shown on white as the
// sheet's preview and the PDF show them; nothing when the image cannot be encoded.
[[nodiscard]] std::optional<QByteArray> jpeg(const QImage& image, double quality);
// PNG: an image without a single see-through pixel is written as RGB without an alpha
// channel, any other one with its alpha.
[[nodiscard]] std::optional<QByteArray> png(const QImage& image);
// JPEG at the quality's value or PNG; nothing for PDF, which is not a picture encoding.
[[nodiscard]] std::optional<QByteArray> encode(
    const QImage& image, SaveFormats format, SaveQualities quality);
} // namespace ImageEncoder
