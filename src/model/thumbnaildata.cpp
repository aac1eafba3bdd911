#include "model/thumbnaildata.h"

#include "model/jsonfields.h"

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QList<FeaturedCategory>> featuredList(const QJsonValue& value)
{
    return JsonFields::list(value, FeaturedCategory::decode);
}

} // namespace

std::optional<ThumbnailData> ThumbnailData::decode(const QJsonValue& value)
{
    const std::optional<QJsonObject> object = JsonFields::object(value);
    if (!object)
        return std::nullopt;
    return ThumbnailData {
        JsonFields::valueOr(
            *object, "featuredCategory"_L1, featuredList, QList<FeaturedCategory>()),
        JsonFields::valueOr(*object, "allCategories"_L1, Category::decodeList, QList<Category>()),
    };
}
