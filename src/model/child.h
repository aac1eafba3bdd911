#pragma once

#include "model/fontname.h"
#include "model/layerproperties.h"

#include <QJsonValue>
#include <QString>

#include <optional>

// One direct layer of a design file's frame. The exact type "TEXT" marks a text layer; any
// other type is an image layer. Layers nested inside a layer play no part and are not read.
struct Child : LayerProperties
{
    std::optional<QString> characters;
    std::optional<float> fontSize;
    std::optional<QString> textAlignHorizontal;
    std::optional<QString> textAlignVertical;
    std::optional<FontName> fontName;

    [[nodiscard]] bool isText() const { return type == QLatin1String("TEXT"); }

    // Lenient; fails only when the value is not an object.
    [[nodiscard]] static std::optional<Child> decode(const QJsonValue& value);
    friend bool operator==(const Child&, const Child&) = default;
};
