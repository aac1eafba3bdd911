#include "model/featuredcategory.h"

#include "model/jsonrecordreader.h"

using namespace Qt::Literals::StringLiterals;

std::optional<FeaturedCategory> FeaturedCategory::decode(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    FeaturedCategory entry { reader.required("name"_L1, JsonFields::text),
        reader.required("value"_L1, JsonFields::text),
        reader.required("text_color"_L1, JsonFields::text),
        reader.required("total_item"_L1, JsonFields::int64),
        reader.required("featuredURL"_L1, JsonFields::text) };
    if (!reader.ok())
        return std::nullopt;
    return entry;
}
