#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <type_traits>

// The one place that decides whether a JSON value is usable for a field of a given kind.
// Documents made outside the app (design files, the catalogue files) and our own drafts are
// read with these rules, so a value means the same thing wherever it appears:
// - text: a JSON string;
// - Bool: only the literals true and false (1 and "true" are not Bools);
// - Float: any JSON number that fits a 32-bit float, stored as the nearest float;
// - Double: any JSON number;
// - Int: a number with a whole value inside the signed 64-bit range (3.0 is 3, 3.5 is not);
// - list: usable only when every element is (one bad element spoils the whole list).
// Each reader gives the value, or nothing when the value is missing, null or of another kind.
namespace JsonFields {
[[nodiscard]] std::optional<QString> text(const QJsonValue& value);
[[nodiscard]] std::optional<bool> boolean(const QJsonValue& value);
[[nodiscard]] std::optional<float> float32(const QJsonValue& value);
[[nodiscard]] std::optional<double> float64(const QJsonValue& value);
[[nodiscard]] std::optional<qint64> int64(const QJsonValue& value);
[[nodiscard]] std::optional<QJsonObject> object(const QJsonValue& value);
// An object whose values are all strings.
[[nodiscard]] std::optional<QMap<QString, QString>> textMap(const QJsonValue& value);

// What a reader gives when it succeeds.
template<typename Read>
using ReadType = typename std::invoke_result_t<Read, const QJsonValue&>::value_type;

template<typename Read>
[[nodiscard]] std::optional<QList<ReadType<Read>>> list(const QJsonValue& value, Read read)
{
    if (!value.isArray())
        return std::nullopt;
    const QJsonArray array = value.toArray();
    QList<ReadType<Read>> items;
    items.reserve(array.size());
    for (const QJsonValue& element : array) {
        std::optional<ReadType<Read>> item = read(element);
        if (!item)
            return std::nullopt;
        items.append(std::move(*item));
    }
    return items;
}

// A lenient field: the usable value under `key`, or `fallback`.
template<typename Read, typename T>
[[nodiscard]] T valueOr(const QJsonObject& object, QLatin1StringView key, Read read, T fallback)
{
    std::optional<ReadType<Read>> value = read(object.value(key));
    return value ? T(std::move(*value)) : std::move(fallback);
}

// A lenient optional field: the usable value under `key`, or nothing.
template<typename Read>
[[nodiscard]] std::optional<ReadType<Read>> optional(
    const QJsonObject& object, QLatin1StringView key, Read read)
{
    return read(object.value(key));
}

// Parses a whole document whose top level must be an object (or an array). The error is a
// plain description of what is wrong, for the caller's failure line.
[[nodiscard]] Expected<QJsonObject> parseObject(const QByteArray& bytes);
[[nodiscard]] Expected<QJsonArray> parseArray(const QByteArray& bytes);
} // namespace JsonFields
