#include "model/jsonfields.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

Expected<QJsonDocument> parseDocument(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return Expected<QJsonDocument>::failure(
            QStringLiteral("The data is not valid JSON (%1 at offset %2).")
                .arg(error.errorString())
                .arg(error.offset));
    return document;
}

} // namespace

std::optional<QString> JsonFields::text(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<bool> JsonFields::boolean(const QJsonValue& value)
{
    if (!value.isBool())
        return std::nullopt;
    return value.toBool();
}

std::optional<float> JsonFields::float32(const QJsonValue& value)
{
    const std::optional<double> number = float64(value);
    if (!number || std::fabs(*number) > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*number);
}

std::optional<double> JsonFields::float64(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number))
        return std::nullopt;
    return number;
}

std::optional<qint64> JsonFields::int64(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // The parser keeps integer literals that fit 64 bits exactly; everything else is a double.
    const QVariant variant = value.toVariant();
    if (variant.typeId() == QMetaType::LongLong)
        return variant.toLongLong();
    const double number = value.toDouble();
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(number) || std::trunc(number) != number || number < -limit
        || number >= limit)
        return std::nullopt;
    return static_cast<qint64>(number);
}

std::optional<QJsonObject> JsonFields::object(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

std::optional<QMap<QString, QString>> JsonFields::textMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    QMap<QString, QString> map;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!it.value().isString())
            return std::nullopt;
        map.insert(it.key(), it.value().toString());
    }
    return map;
}

Expected<QJsonObject> JsonFields::parseObject(const QByteArray& bytes)
{
    const Expected<QJsonDocument> document = parseDocument(bytes);
    if (!document)
        return Expected<QJsonObject>::failure(document.error());
    if (!document->isObject())
        return Expected<QJsonObject>::failure(
            QStringLiteral("The top level of the document is not a JSON object."));
    return document->object();
}

Expected<QJsonArray> JsonFields::parseArray(const QByteArray& bytes)
{
    const Expected<QJsonDocument> document = parseDocument(bytes);
    if (!document)
        return Expected<QJsonArray>::failure(document.error());
    if (!document->isArray())
        return Expected<QJsonArray>::failure(
            QStringLiteral("The top level of the document is not a JSON array."));
    return document->array();
}
