#pragma once

#include "model/jsonfields.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// Reads one strict record: every required key must be present with a usable value, and an
// optional key, when present and not null, must be usable too. The first defect is kept as a
// plain description, so a caller can say why a record was refused.
class JsonRecordReader
{
public:
    explicit JsonRecordReader(const QJsonValue& value);

    [[nodiscard]] bool ok() const { return m_error.isEmpty(); }
    [[nodiscard]] const QString& error() const { return m_error; }
    [[nodiscard]] const QJsonObject& object() const { return m_object; }

    // The usable value under `key`; a default value (and a failed record) otherwise.
    template<typename Read>
    [[nodiscard]] JsonFields::ReadType<Read> required(QLatin1StringView key, Read read);
    // Nothing for a missing or null key; a failed record for a present but unusable value.
    template<typename Read>
    [[nodiscard]] std::optional<JsonFields::ReadType<Read>> optional(
        QLatin1StringView key, Read read);

    // Records a defect; only the first one is kept.
    void fail(const QString& why);

private:
    QJsonObject m_object;
    QString m_error;
};

template<typename Read>
JsonFields::ReadType<Read> JsonRecordReader::required(QLatin1StringView key, Read read)
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull()) {
        fail(QStringLiteral("The key \"%1\" is missing.").arg(key));
        return {};
    }
    std::optional<JsonFields::ReadType<Read>> result = read(value);
    if (!result) {
        fail(QStringLiteral("The value of \"%1\" is not of the expected kind.").arg(key));
        return {};
    }
    return std::move(*result);
}

template<typename Read>
std::optional<JsonFields::ReadType<Read>> JsonRecordReader::optional(
    QLatin1StringView key, Read read)
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    std::optional<JsonFields::ReadType<Read>> result = read(value);
    if (!result)
        fail(QStringLiteral("The value of \"%1\" is not of the expected kind.").arg(key));
    return result;
}
