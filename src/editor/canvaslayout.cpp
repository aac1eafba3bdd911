#include "editor/canvaslayout.h"

#include "model/imageinfo.h"
#include "model/textinfo.h"

#include <algorithm>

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

QSizeF toolItemSize(QSizeF toolBar, int toolCount)
{
    if (toolCount <= 0)
        return QSizeF();
    return QSizeF(toolBar.width() / toolCount - 8, toolBar.height());
}
} // namespace CanvasLayout
