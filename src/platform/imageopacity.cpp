/*
 * Tells whether an image is fully opaque, converting it to 32-bit ARGB when needed and scanning it
 * row by row.
 */
#include "platform/imageopacity.h"

#include <QImage>

bool isOpaque(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return true;
    const QImage argb = image.format() == QImage::Format_ARGB32
            || image.format() == QImage::Format_ARGB32_Premultiplied
        ? image
        : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = argb.width();
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        // ANDing a row's pixels keeps the alpha byte at 0xFF only when every pixel in that row has
        // alpha 0xFF.
        QRgb all = 0xFF000000;
        for (int x = 0; x < width; ++x)
            all &= line[x];
        if ((all & 0xFF000000) != 0xFF000000)
            return false;
    }
    return true;
}
