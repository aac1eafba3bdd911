#pragma once

#include "projects/saveformats.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// The encodings of an exported picture.
namespace ImageEncoder {
// zlib level of the PNG files: level 1 writes the canvas about three times faster than the
// default level 6, for files a few percent larger (see bench/projects).
inline constexpr int kPngCompressionLevel = 1;

// JPEG at a compression quality between 0 and 1; nothing when the image cannot be encoded.
[[nodiscard]] std::optional<QByteArray> jpeg(const QImage& image, double quality);
// PNG: an image without a single see-through pixel is written as RGB without an alpha
// channel, any other one with its alpha.
[[nodiscard]] std::optional<QByteArray> png(const QImage& image);
// JPEG at the quality's value or PNG; nothing for PDF, which is not a picture encoding.
[[nodiscard]] std::optional<QByteArray> encode(
    const QImage& image, SaveFormats format, SaveQualities quality);
// Whether every pixel is fully opaque.
[[nodiscard]] bool isOpaque(const QImage& image);
} // namespace ImageEncoder
