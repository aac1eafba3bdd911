#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One category of a catalogue. Strict: "name", "value" and "total_item" must all be usable, or
// the category (and with it its whole list) is refused. Items are numbered from 1 to total.
struct Category
{
    QString name;
    QString value;
    qint64 total = 0;

    [[nodiscard]] static std::optional<Category> decode(const QJsonValue& value);
    // A whole list, refused if one of its categories is.
    [[nodiscard]] static std::optional<QList<Category>> decodeList(const QJsonValue& value);
    friend bool operator==(const Category&, const Category&) = default;
};
