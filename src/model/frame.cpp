#include "model/frame.h"

#include "model/jsonfields.h"
#include "platform/log.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QList<Child>> childList(const QJsonValue& value)
{
    return JsonFields::list(value, Child::decode);
}

std::optional<Frame> fail(const QString& reason)
{
    logLine(QStringLiteral("Error decoding JSON: ") + reason);
    return std::nullopt;
}

} // namespace

std::optional<Frame> Frame::decode(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = JsonFields::object(value);
    if (!object)
        return std::nullopt;
    Frame frame;
    static_cast<LayerProperties&>(frame) = LayerProperties::decode(*object);
    frame.children = JsonFields::valueOr(*object, "children"_L1, childList, QList<Child>());
    return frame;
}

std::optional<Frame> parseTemplateFrame(const QString& text)
{
    // The UTF-8 form has at least one byte per UTF-16 unit, so an oversized text is refused
    // before it is converted.
    if (text.size() > kMaxDesignFileBytes)
        return fail(QStringLiteral("The design file is larger than 10 MiB."));
    return parseTemplateFrame(text.toUtf8());
}

std::optional<Frame> parseTemplateFrame(const QByteArray& utf8)
{
    Expected<Frame> frame = decodeTemplateFrame(utf8);
    if (!frame)
        return fail(frame.error());
    return std::move(frame).value();
}

Expected<Frame> decodeTemplateFrame(const QByteArray& utf8)
{
    if (utf8.size() > kMaxDesignFileBytes)
        return Expected<Frame>::failure(QStringLiteral("The design file is larger than 10 MiB."));
    const Expected<QJsonObject> object = JsonFields::parseObject(utf8);
    if (!object)
        return Expected<Frame>::failure(object.error());
    return *Frame::decode(*object); // an object always decodes
}
