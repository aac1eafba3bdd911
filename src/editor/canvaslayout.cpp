#include "editor/canvaslayout.h"

#include "model/imageinfo.h"
#include "model/textinfo.h"

#include <algorithm>
#include <cmath>

namespace CanvasLayout {
std::optional<qreal> fitRatio(QSizeF templateSize, QSizeF area)
{
    if (!(templateSize.width() > 0) || !(templateSize.height() > 0))
        return std::nullopt;
    return std::min(area.height() / templateSize.height(), area.width() / templateSize.width());
}

QRectF imageFrame(const ImageInfo& image, qreal ratio)
{
    return QRectF(ratio * image.imageX,
        ratio * image.imageY,
        ratio * image.imageWidth,
        ratio * image.imageHeight);
}

QRectF textFrame(const TextInfo& text, qreal ratio)
{
    return QRectF(ratio * text.textX,
        ratio * text.textY,
        ratio * text.textWidth,
        ratio * text.textHeight + kTextExtraHeight);
}

QString designFontName(const QString& family, const QString& style)
{
    QString name = family;
    name.remove(QLatin1Char(' '));
    if (!style.isEmpty())
        name += QLatin1Char('-') + style;
    return name;
}

TextData textSettings(const TextInfo& text, qreal ratio)
{
    TextData settings;
    settings.text = text.textCharacters;
    settings.textColor = text.color;
    settings.fontName = designFontName(text.fontFamily, text.fontStyle);
    settings.fontSize = ratio * text.fontSize;
    settings.isBackground = false;
    settings.backgroundColor = Qt::transparent;
    settings.alignment = text.textAlignHorizontal;
    return settings;
}

QRectF pickedImageFrame(QSizeF canvas, QSizeF image)
{
    if (!(image.width() > 0) || !(image.height() > 0))
        return centred(canvas, QSizeF(0, 0));
    const qreal r = std::min(canvas.height() / image.height(), canvas.width() / image.width());
    return centred(canvas, image * r);
}

QRectF stickerFrame(QSizeF canvas)
{
    return centred(canvas, QSizeF(kStickerSide, kStickerSide));
}

QRectF centred(QSizeF canvas, QSizeF size)
{
    return QRectF((canvas.width() - size.width()) * 0.5,
        (canvas.height() - size.height()) * 0.5,
        size.width(),
        size.height());
}

std::optional<Geometry> untransformedGeometry(const QRectF& frame, const QTransform& transform)
{
    // The upright box of a w x h rectangle under the transform is
    // (|m11| w + |m21| h) x (|m12| w + |m22| h); solved for w and h.
    const qreal a = std::abs(transform.m11());
    const qreal b = std::abs(transform.m12());
    const qreal c = std::abs(transform.m21());
    const qreal d = std::abs(transform.m22());
    const qreal det = a * d - c * b;
    if (std::abs(det) < 1e-6)
        return std::nullopt;
    const qreal width = (frame.width() * d - frame.height() * c) / det;
    const qreal height = (frame.height() * a - frame.width() * b) / det;
    constexpr qreal kSlack = -1e-6;
    if (!std::isfinite(width) || !std::isfinite(height) || width < kSlack || height < kSlack)
        return std::nullopt;
    const QPointF center = frame.center() - QPointF(transform.dx(), transform.dy());
    return Geometry { center, QSizeF(std::max(width, 0.0), std::max(height, 0.0)) };
}

QSizeF toolItemSize(QSizeF toolBar, int toolCount)
{
    if (toolCount <= 0)
        return QSizeF();
    return QSizeF(toolBar.width() / toolCount - 8, toolBar.height());
}
} // namespace CanvasLayout
