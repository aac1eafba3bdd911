#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// A featured entry of the home catalogue. Strict: "name", "value", "text_color", "total_item"
// and "featuredURL" must all be usable, or the entry (and the featured list) is refused.
struct FeaturedCategory
{
    QString name;
    QString value;
    QString color; // "#" and six hexadecimal digits
    qint64 total = 0;
    QString url; // the address of the entry's image

    [[nodiscard]] static std::optional<FeaturedCategory> decode(const QJsonValue& value);
    friend bool operator==(const FeaturedCategory&, const FeaturedCategory&) = default;
};
