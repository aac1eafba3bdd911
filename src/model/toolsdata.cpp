#include "model/toolsdata.h"

#include "model/jsonfields.h"

using namespace Qt::Literals::StringLiterals;

std::optional<ToolsData> ToolsData::decode(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = JsonFields::object(value);
    if (!object)
        return std::nullopt;
    return ToolsData {
        JsonFields::valueOr(*object, "totalCatCount"_L1, JsonFields::int64, qint64(0)),
        JsonFields::valueOr(*object, "allCategories"_L1, Category::decodeList, QList<Category>()),
    };
}
