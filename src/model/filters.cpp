#include "model/filters.h"

#include "model/jsonrecordreader.h"

using namespace Qt::Literals::StringLiterals;

std::optional<Filters> Filters::decode(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    Filters filters { reader.required("exposure"_L1, JsonFields::int64),
        reader.required("contrast"_L1, JsonFields::int64),
        reader.required("saturation"_L1, JsonFields::int64),
        reader.required("temperature"_L1, JsonFields::int64),
        reader.required("tint"_L1, JsonFields::int64),
        reader.required("highlights"_L1, JsonFields::int64),
        reader.required("shadows"_L1, JsonFields::int64) };
    if (!reader.ok())
        return std::nullopt;
    return filters;
}
