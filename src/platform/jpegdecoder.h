#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>

// The quick way for the plain colour JPEGs that most pictures are: decoded by libjpeg straight
// into the image's 32-bit pixels, which are the pixels Qt's reader gives, without its pass from
// 24 to 32 bits. Only a colour JPEG that carries nothing else Qt's reader would apply or keep (no
// orientation, colour profile or comment) is taken; anything else, and anything damaged, gives
// nothing, and the caller reads it the usual way.
namespace JpegDecoder {
// The picture of `bytes`, unless it is not such a JPEG or `fits` refuses its size (asked
// before any pixel is decoded).
[[nodiscard]] std::optional<QImage> decodePlainColour(
    const QByteArray& bytes, const std::function<bool(QSize size)>& fits);
} // namespace JpegDecoder
