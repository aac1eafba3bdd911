#include "model/toolsdata.h"

#include "model/jsonfields.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QList<Category>> categoryList(const QJsonValue& value)
{
    return JsonFields::list(value, Category::decode);
}

} // namespace

std::optional<ToolsData> ToolsData::decode(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = JsonFields::object(value);
    if (!object)
        return std::nullopt;
    return ToolsData {
        JsonFields::valueOr(*object, "totalCatCount"_L1, JsonFields::int64, qint64(0)),
        JsonFields::valueOr(*object, "allCategories"_L1, categoryList, QList<Category>()),
    };
}
