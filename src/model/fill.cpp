#include "model/fill.h"

#include "model/jsonfields.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QList<qint64>> intRow(const QJsonValue& value)
{
    return JsonFields::list(value, JsonFields::int64);
}

std::optional<QList<QList<qint64>>> intMatrix(const QJsonValue& value)
{
    return JsonFields::list(value, intRow);
}

} // namespace

std::optional<Fill> Fill::decode(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = JsonFields::object(value);
    if (!object)
        return std::nullopt;
    using namespace JsonFields;
    Fill fill;
    fill.type = valueOr(*object, "type"_L1, text, QString());
    fill.src = valueOr(*object, "src"_L1, text, QString());
    fill.visible = valueOr(*object, "visible"_L1, boolean, true);
    fill.opacity = valueOr(*object, "opacity"_L1, float32, 1.0f);
    fill.blendMode = valueOr(*object, "blendMode"_L1, text, QString());
    fill.color = optional(*object, "color"_L1, Color::decode);
    fill.scaleMode = optional(*object, "scaleMode"_L1, text);
    fill.imageTransform = optional(*object, "imageTransform"_L1, intMatrix);
    fill.scalingFactor = optional(*object, "scalingFactor"_L1, float32);
    fill.rotation = optional(*object, "rotation"_L1, int64);
    fill.filters = optional(*object, "filters"_L1, Filters::decode);
    fill.imageHash = optional(*object, "imageHash"_L1, text);
    fill.boundVariables = optional(*object, "boundVariables"_L1, textMap);
    return fill;
}
