#include "model/layerproperties.h"

#include "model/jsonfields.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QList<Fill>> fillList(const QJsonValue& value)
{
    return JsonFields::list(value, Fill::decode);
}

} // namespace

LayerProperties LayerProperties::decode(const QJsonObject& object)
{
    using namespace JsonFields;
    LayerProperties layer;
    layer.name = valueOr(object, "name"_L1, text, QString());
    layer.type = valueOr(object, "type"_L1, text, QString());
    layer.visible = valueOr(object, "visible"_L1, boolean, true);
    layer.x = valueOr(object, "x"_L1, float32, 0.0f);
    layer.y = valueOr(object, "y"_L1, float32, 0.0f);
    layer.width = valueOr(object, "width"_L1, float32, 0.0f);
    layer.height = valueOr(object, "height"_L1, float32, 0.0f);
    layer.rotation = valueOr(object, "rotation"_L1, int64, qint64(0));
    layer.opacity = valueOr(object, "opacity"_L1, float32, 1.0f);
    layer.cornerRadius = valueOr(object, "cornerRadius"_L1, int64, qint64(0));
    layer.cornerSmoothing = valueOr(object, "cornerSmoothing"_L1, int64, qint64(0));
    layer.constraints = valueOr(object, "constraints"_L1, Constraints::decode, Constraints());
    layer.fills = valueOr(object, "fills"_L1, fillList, QList<Fill>());
    layer.strokeCap = valueOr(object, "strokeCap"_L1, text, QString());
    layer.strokeJoin = valueOr(object, "strokeJoin"_L1, text, QString());
    layer.strokeMiterLimit = valueOr(object, "strokeMiterLimit"_L1, int64, qint64(0));
    layer.strokeStyleId = valueOr(object, "strokeStyleId"_L1, text, QString());
    layer.strokeWeight = valueOr(object, "strokeWeight"_L1, float32, 1.0f);
    return layer;
}
