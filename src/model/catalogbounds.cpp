#include "model/catalogbounds.h"

#include "model/category.h"
#include "model/featuredcategory.h"
#include "model/jsonfields.h"
#include "platform/documentpaths.h"

using namespace Qt::Literals::StringLiterals;

namespace {
// The entries under `key`, each decoded by its own strict decoder; an absent key is an empty
// list, a present one must decode whole.
template<typename Entry>
Expected<QList<Entry>> wholeList(const QJsonObject& object, QLatin1StringView key)
{
    if (!object.contains(key))
        return QList<Entry>();
    std::optional<QList<Entry>> entries = JsonFields::list(object.value(key), Entry::decode);
    if (!entries)
        return Expected<QList<Entry>>::failure(
            QStringLiteral("\"%1\" is not a list of complete entries.").arg(key));
    return std::move(*entries);
}

bool isTooLong(const QString& text)
{
    return text.size() > DocumentPaths::kMaxNameBytes
        || text.toUtf8().size() > DocumentPaths::kMaxNameBytes;
}

// Names and values become folder names and object paths; counts size the lists on screen.
template<typename Entry>
Status entriesWithin(const Expected<QList<Entry>>& entries, QLatin1StringView key, qint64 maxTotal)
{
    if (!entries)
        return Status::failure(entries.error());
    for (qsizetype index = 0; index < entries->size(); ++index) {
        const Entry& entry = entries->at(index);
        const QString where = QStringLiteral("Entry %1 of \"%2\"").arg(index + 1).arg(key);
        if (isTooLong(entry.name) || isTooLong(entry.value))
            return Status::failure(where
                + QStringLiteral(" has a name or value longer than %1 bytes.")
                      .arg(DocumentPaths::kMaxNameBytes));
        if (entry.total < 0 || entry.total > maxTotal)
            return Status::failure(where
                + QStringLiteral(" has %1 items, not 0 to %2.").arg(entry.total).arg(maxTotal));
    }
    return Done {};
}
} // namespace

Status CatalogBounds::checkHomeCatalog(const QJsonObject& object)
{
    const Status featured =
        entriesWithin(wholeList<FeaturedCategory>(object, "featuredCategory"_L1),
            "featuredCategory"_L1,
            kMaxTemplates);
    if (!featured)
        return featured;
    return entriesWithin(
        wholeList<Category>(object, "allCategories"_L1), "allCategories"_L1, kMaxTemplates);
}

Status CatalogBounds::checkToolsCatalog(const QJsonObject& object)
{
    if (object.contains("totalCatCount"_L1)) {
        const std::optional<qint64> count = JsonFields::int64(object.value("totalCatCount"_L1));
        if (!count || *count < 0 || *count > kMaxToolItems)
            return Status::failure(
                QStringLiteral("\"totalCatCount\" is not a count of 0 to %1.").arg(kMaxToolItems));
    }
    return entriesWithin(
        wholeList<Category>(object, "allCategories"_L1), "allCategories"_L1, kMaxToolItems);
}
