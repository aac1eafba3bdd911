#include "model/constraints.h"

#include "model/jsonrecordreader.h"

using namespace Qt::Literals::StringLiterals;

std::optional<Constraints> Constraints::decode(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    Constraints constraints { reader.required("horizontal"_L1, JsonFields::text),
        reader.required("vertical"_L1, JsonFields::text) };
    if (!reader.ok())
        return std::nullopt;
    return constraints;
}
