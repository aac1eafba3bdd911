#include "editor/picturesize.h"

#include "platform/imagedecoder.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PictureSize {
Fitted fit(QSizeF size, qreal scale)
{
    const qreal width = std::max(size.width(), 0.0);
    const qreal height = std::max(size.height(), 0.0);
    // The largest scale at which both sides and the area stay within the decoder's limits.
    qreal largest = std::numeric_limits<qreal>::infinity();
    if (width > 0)
        largest = std::min(largest, ImageDecoder::kMaxSide / width);
    if (height > 0)
        largest = std::min(largest, ImageDecoder::kMaxSide / height);
    if (width > 0 && height > 0)
        largest = std::min(largest, std::sqrt(ImageDecoder::kMaxPixels / (width * height)));
    Fitted fitted;
    fitted.reduced = !(scale <= largest); // a scale that is not a number is too large too
    const qreal used = fitted.reduced ? largest : std::max(scale, 0.0);
    const auto pixels = [used](qreal side, bool roundDown) {
        const qreal exact = side * used;
        const qreal whole = roundDown ? std::floor(exact) : std::round(exact);
        return std::clamp(static_cast<int>(std::min(whole, qreal(ImageDecoder::kMaxSide))),
            1,
            ImageDecoder::kMaxSide);
    };
    fitted.pixels = QSize(pixels(width, fitted.reduced), pixels(height, fitted.reduced));
    // Rounding up could carry a size right at the limit past it.
    if (qint64(fitted.pixels.width()) * fitted.pixels.height() > ImageDecoder::kMaxPixels)
        fitted.pixels = QSize(pixels(width, true), pixels(height, true));
    return fitted;
}

QImage readable(const QImage& image)
{
    const Fitted fitted = fit(QSizeF(image.size()), 1.0);
    if (!fitted.reduced)
        return image;
    QImage scaled = image.scaled(fitted.pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The same size in points: it shows as large as it did, with fewer pixels.
    scaled.setDevicePixelRatio(image.devicePixelRatio() * image.width() / scaled.width());
    return scaled;
}
} // namespace PictureSize
