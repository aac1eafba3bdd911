#include "model/fontname.h"

#include "model/jsonrecordreader.h"

using namespace Qt::Literals::StringLiterals;

std::optional<FontName> FontName::decode(const QJsonValue& value)
{
    JsonRecordReader reader(value);
    FontName font { reader.required("family"_L1, JsonFields::text),
        reader.required("style"_L1, JsonFields::text) };
    if (!reader.ok())
        return std::nullopt;
    return font;
}
