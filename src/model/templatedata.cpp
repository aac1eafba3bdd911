#include "model/templatedata.h"

#include "model/frame.h"
#include "model/textinfo.h"

namespace {

// Only the first fill's colour counts, without the fill's own opacity; black when there is
// none.
QColor textColor(const Child& child)
{
    if (child.fills.isEmpty() || !child.fills.first().color)
        return QColor::fromRgbF(0, 0, 0, 1);
    const Color& color = *child.fills.first().color;
    return QColor::fromRgbF(color.r, color.g, color.b, 1);
}

TextInfo textInfo(const Child& child)
{
    TextInfo info;
    info.type = child.type;
    info.textX = child.x;
    info.textY = child.y;
    info.textWidth = child.width;
    info.textHeight = child.height;
    info.textCharacters = child.characters.value_or(QString());
    info.fontSize = child.fontSize.value_or(0);
    if (child.fontName) {
        info.fontFamily = child.fontName->family;
        info.fontStyle = child.fontName->style;
    }
    info.color = textColor(child);
    info.textAlignHorizontal =
        textAlignmentFromName(child.textAlignHorizontal.value_or(QStringLiteral("LEFT")));
    info.textAlignVertical = child.textAlignVertical.value_or(QStringLiteral("CENTER"));
    return info;
}

ImageInfo imageInfo(const Child& child, const TemplateData::AssetURLBuilder& assetURL)
{
    return ImageInfo { child.type, child.x, child.y, child.width, child.height, assetURL(child) };
}

} // namespace

TemplateData::TemplateData(const Frame& frame, const AssetURLBuilder& assetURL)
    : templateInfo { frame.x, frame.y, frame.width, frame.height }
{
    for (const Child& child : frame.children) {
        if (child.isText())
            texts.append(textInfo(child));
        else
            images.append(imageInfo(child, assetURL));
    }
}
