#include "model/color.h"

#include "model/jsonrecordreader.h"

using namespace Qt::Literals::StringLiterals;

std::optional<Color> Color::decode(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    Color color { reader.required("r"_L1, JsonFields::float32),
        reader.required("g"_L1, JsonFields::float32),
        reader.required("b"_L1, JsonFields::float32) };
    if (!reader.ok())
        return std::nullopt;
    return color;
}
