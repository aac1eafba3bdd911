#pragma once

#include "projects/saveformats.h"

#include <QByteArray>
#include <QImage>

#include <optional>

// The encodings of an exported picture.
namespace ImageEncoder {
// JPEG at a compression quality between 0 and 1, see-through areas shown on white as the
// sheet's preview and the PDF show them; nothing when the image cannot be encoded. The full
// quality keeps the colour at the picture's resolution (4:4:4), lower ones halve it (4:2:0).
[[nodiscard]] std::optional<QByteArray> jpeg(const QImage& image, double quality);
// PNG as the app writes it (fastPng): RGB when no pixel is see-through, else with its alpha.
[[nodiscard]] std::optional<QByteArray> png(const QImage& image);
// JPEG at the quality's value or PNG; nothing for PDF, which is not a picture encoding.
[[nodiscard]] std::optional<QByteArray> encode(
    const QImage& image, SaveFormats format, SaveQualities quality);
} // namespace ImageEncoder
