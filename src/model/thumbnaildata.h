#pragma once

#include "model/category.h"
#include "model/featuredcategory.h"

#include <QJsonValue>
#include <QList>

#include <optional>

// The home catalogue. Lenient: a missing or unusable list is empty, each list on its own.
struct ThumbnailData
{
    QList<FeaturedCategory> featuredCategory;
    QList<Category> allCategories;

    // Fails only when the value is not an object.
    [[nodiscard]] static std::optional<ThumbnailData> decode(const QJsonValue& value);
    friend bool operator==(const ThumbnailData&, const ThumbnailData&) = default;
};
