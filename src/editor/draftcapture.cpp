#include "editor/draftcapture.h"

#include "editor/canvasimages.h"
#include "editor/canvastags.h"
#include "editor/stickerview.h"
#include "editor/textattributes.h"
#include "model/colortext.h"
#include "model/textinfo.h"
#include "platform/fastpng.h"
#include "platform/view/imageview.h"
#include "platform/view/label.h"

#include <cmath>

namespace {
const QString kDraftDefaultFont = QStringLiteral("Avenir-Heavy");
constexpr qreal kDraftDefaultFontSize = 30.0;

QString colourText(const QColor& color)
{
    if (!color.isValid() || color.alpha() == 0)
        return QString();
    return hexString(color).value_or(QString());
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

// The picture of a record, to be encoded as PNG bytes later; null when it has none.
ImageViewData elementPicture(const ImageView& content, QImage& picture)
{
    ImageViewData data;
    data.alpha = content.alpha();
    const QUrl source = CanvasImages::shownUrl(content);
    if (source.isValid() && !source.isEmpty())
        data.imageSrc = source;
    else
        picture = content.image();
    return data;
}

ViewData capture(const View& view, QImage& picture)
{
    ViewData record = viewFields(view);
    if (const auto* image = dynamic_cast<const ImageView*>(&view)) {
        if (image->tag() == CanvasTags::kBackground) {
            record.isBackgroundImage = true;
            record.isImage = true;
            record.imageData = ImageViewData { std::nullopt, std::nullopt, image->alpha() };
            picture = image->image();
        }
        return record;
    }
    const auto* element = dynamic_cast<const StickerView*>(&view);
    if (!element || !element->contentView())
        return record;
    const View& content = *element->contentView();
    record.contentTransform = element->contentTransform();
    if (const auto* label = dynamic_cast<const Label*>(&content)) {
        record.labelData = draftLabelData(TextAttributes::settingsOf(*label));
    } else if (const auto* shown = dynamic_cast<const ImageView*>(&content)) {
        record.isImage = true;
        record.imageData = elementPicture(*shown, picture);
    }
    return record;
}
} // namespace

LabelData draftLabelData(const TextData& settings)
{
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

TextData draftTextSettings(const std::optional<LabelData>& label)
{
    TextData settings;
    settings.text = label ? label->text : QString();
    settings.textColor = colorFromHex(label ? label->textColor : QString());
    settings.fontName = label ? label->fontName : kDraftDefaultFont;
    settings.fontSize = label ? label->fontSize : kDraftDefaultFontSize;
    settings.isBackground = label && label->isBackground;
    settings.backgroundColor = colorFromHex(label ? label->backgroundColor : QString());
    settings.alignment = textAlignmentFromName(label ? label->alignment : QStringLiteral("LEFT"));
    settings.isUnderline = label && label->isUnderline;
    settings.isBold = label && label->isBold;
    settings.isUpperCase = label && label->isUpperCase;
    return settings;
}

CapturedCanvas captureCanvasRecords(const View& canvas)
{
    CapturedCanvas captured;
    for (const auto& subview : canvas.subviews()) {
        if (subview->isTransient())
            continue;
        QImage picture;
        captured.layers.append(capture(*subview, picture));
        if (!picture.isNull())
            captured.pictures.emplace_back(captured.layers.size() - 1, std::move(picture));
    }
    if (!captured.layers.isEmpty())
        captured.layers.front().canvasSize = canvas.bounds().size();
    return captured;
}

Status encodePictures(CapturedCanvas& captured)
{
    Status encoded = Done {};
    for (auto& [index, picture] : captured.pictures) {
        std::optional<ImageViewData>& data = captured.layers[index].imageData;
        if (data)
            data->imageData = fastPng(picture);
        if (data && !data->imageData && encoded) {
            encoded = Status::failure(
                QStringLiteral("The picture of layer %1 could not be written as PNG.")
                    .arg(index + 1));
        }
        picture = QImage();
    }
    captured.pictures.clear();
    return encoded;
}

QList<ViewData> captureCanvasLayers(const View& canvas)
{
    CapturedCanvas captured = captureCanvasRecords(canvas);
    // The records as far as they go: a picture that cannot be encoded is left out.
    (void)encodePictures(captured);
    return std::move(captured.layers);
}
