#include "editor/draftcapture.h"

#include "editor/canvasimages.h"
#include "editor/canvastags.h"
#include "editor/stickerview.h"
#include "editor/textattributes.h"
#include "model/colortext.h"
#include "model/textinfo.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"

#include <QBuffer>

#include <cmath>

namespace {
QString colourText(const QColor& color)
{
    if (!color.isValid() || color.alpha() == 0)
        return QString();
    return hexString(color).value_or(QString());
}

std::optional<QByteArray> pngBytes(const QImage& image)
{
    if (image.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG") || bytes.isEmpty())
        return std::nullopt;
    return bytes;
}

ViewData viewFields(const View& view)
{
    ViewData record;
    record.frame = view.frame();
    record.backgroundColor = colourText(view.backgroundColor());
    record.alpha = view.alpha();
    record.isHidden = view.isHidden();
    record.cornerRadius = view.cornerRadius();
    record.borderWidth = view.borderWidth();
    record.shadowOpacity = static_cast<float>(view.shadowOpacity());
    record.shadowRadius = view.shadowRadius();
    record.shadowOffset = view.shadowOffset();
    const QTransform t = view.transform();
    record.rotationAngle = std::atan2(t.m12(), t.m11());
    record.transform = t;
    record.center = view.center();
    record.boundsSize = view.bounds().size();
    return record;
}

// The label as the text tool reads it, in the draft's own notation.
LabelData labelFields(const Label& label)
{
    const TextData settings = TextAttributes::settingsOf(label);
    LabelData data;
    data.text = settings.text;
    data.textColor = colourText(settings.textColor);
    data.fontName = settings.fontName;
    data.fontSize = settings.fontSize;
    data.isBackground = settings.isBackground;
    data.backgroundColor = colourText(settings.backgroundColor);
    data.alignment = textAlignmentName(settings.alignment);
    data.isUnderline = settings.isUnderline;
    data.isBold = settings.isBold;
    data.isUpperCase = settings.isUpperCase;
    return data;
}

ImageViewData elementPicture(const ImageView& content)
{
    ImageViewData picture;
    picture.alpha = content.alpha();
    const QUrl source = CanvasImages::shownUrl(content);
    if (source.isValid() && !source.isEmpty())
        picture.imageSrc = source;
    else
        picture.imageData = pngBytes(content.image());
    return picture;
}

ViewData capture(const View& view)
{
    ViewData record = viewFields(view);
    if (const auto* image = dynamic_cast<const ImageView*>(&view)) {
        if (image->tag() == CanvasTags::kBackground) {
            record.isBackgroundImage = true;
            record.isImage = true;
            record.imageData =
                ImageViewData { pngBytes(image->image()), std::nullopt, image->alpha() };
        }
        return record;
    }
    const auto* element = dynamic_cast<const StickerView*>(&view);
    if (!element || !element->contentView())
        return record;
    const View& content = *element->contentView();
    record.contentTransform = element->contentTransform();
    if (const auto* label = dynamic_cast<const Label*>(&content)) {
        record.labelData = labelFields(*label);
    } else if (const auto* picture = dynamic_cast<const ImageView*>(&content)) {
        record.isImage = true;
        record.imageData = elementPicture(*picture);
    }
    return record;
}
} // namespace

QList<ViewData> captureCanvasLayers(const View& canvas)
{
    QList<ViewData> layers;
    for (const auto& subview : canvas.subviews()) {
        if (subview->isTransient())
            continue;
        layers.append(capture(*subview));
    }
    if (!layers.isEmpty())
        layers.front().canvasSize = canvas.bounds().size();
    return layers;
}
