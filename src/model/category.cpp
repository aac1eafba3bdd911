#include "model/category.h"

#include "model/jsonrecordreader.h"

using namespace Qt::Literals::StringLiterals;

std::optional<Category> Category::decode(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    Category category { reader.required("name"_L1, JsonFields::text),
        reader.required("value"_L1, JsonFields::text),
        reader.required("total_item"_L1, JsonFields::int64) };
    if (!reader.ok())
        return std::nullopt;
    return category;
}

std::optional<QList<Category>> Category::decodeList(const QJsonValue& value)
{
    return JsonFields::list(value, Category::decode);
}
