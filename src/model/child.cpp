#include "model/child.h"

#include "model/jsonfields.h"

using namespace Qt::Literals::StringLiterals;

std::optional<Child> Child::decode(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = JsonFields::object(value);
    if (!object)
        return std::nullopt;
    using namespace JsonFields;
    Child child;
    static_cast<LayerProperties&>(child) = LayerProperties::decode(*object);
    child.characters = optional(*object, "characters"_L1, text);
    child.fontSize = optional(*object, "fontSize"_L1, float32);
    child.textAlignHorizontal = optional(*object, "textAlignHorizontal"_L1, text);
    child.textAlignVertical = optional(*object, "textAlignVertical"_L1, text);
    child.fontName = optional(*object, "fontName"_L1, FontName::decode);
    return child;
}
