#include "model/frame.h"

#include "model/catalogbounds.h"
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

QString oversizedReason()
{
    return QStringLiteral("The design file is larger than 10 MiB.");
}

// The UTF-8 form has at least one byte per UTF-16 unit, so an oversized text is refused before
// it is converted.
bool isOversized(const QString& text)
{
    return text.size() > kMaxDesignFileBytes;
}

Expected<QJsonObject> designObject(const QByteArray& utf8)
{
    if (utf8.size() > kMaxDesignFileBytes)
        return Expected<QJsonObject>::failure(oversizedReason());
    return JsonFields::parseObject(utf8);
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
    if (isOversized(text))
        return fail(oversizedReason());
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
    const Expected<QJsonObject> object = designObject(utf8);
    if (!object)
        return Expected<Frame>::failure(object.error());
    return *Frame::decode(*object); // an object always decodes
}

Expected<Frame> decodeUsableTemplateFrame(const QByteArray& utf8)
{
    // Counted before anything is built: a file of millions of tiny layers stops at the first
    // one over the bound, not after all of them have been parsed and decoded.
    if (utf8.size() <= kMaxDesignFileBytes) {
        if (const Status counted = CatalogBounds::checkDesignFileCounts(utf8); !counted)
            return Expected<Frame>::failure(counted.error());
    }
    const Expected<QJsonObject> object = designObject(utf8);
    if (!object)
        return Expected<Frame>::failure(object.error());
    Frame frame = *Frame::decode(*object); // an object always decodes
    if (const Status bounded = CatalogBounds::checkDesignFile(*object, frame); !bounded)
        return Expected<Frame>::failure(bounded.error());
    return frame;
}

std::optional<Frame> parseUsableTemplateFrame(const QString& text)
{
    if (isOversized(text))
        return fail(oversizedReason());
    Expected<Frame> frame = decodeUsableTemplateFrame(text.toUtf8());
    if (!frame)
        return fail(frame.error());
    return std::move(frame).value();
}
