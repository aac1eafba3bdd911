#pragma once

#include "model/thumbnaildata.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the browse screens show of the home catalogue. Category names come from the cloud and
// end up in object paths and document paths, so an entry whose name is not one plain path
// component is never shown: nothing can lead from it to a download or a file.
namespace CatalogRows {
// The catalogue's categories that may be shown, in catalogue order (none without a catalogue).
[[nodiscard]] QList<Category> categories(const std::optional<ThumbnailData>& catalog);
// The featured entries that may be shown, in catalogue order.
[[nodiscard]] QList<FeaturedCategory> featured(const std::optional<ThumbnailData>& catalog);
// The home rows: every shown category when the filter is empty, otherwise those whose name is
// exactly one of the filter's names, in catalogue order (a name twice in the filter gives one
// row).
[[nodiscard]] QList<Category> visibleCategories(
    const std::optional<ThumbnailData>& catalog, const QStringList& filter);
// How many templates a row or a grid lists for an entry's claimed total: a hostile catalogue
// may claim any number, so the count is kept between 0 and 10 000.
[[nodiscard]] int listedTemplateCount(qint64 total);
// The category names not yet chosen, in catalogue order: what the search panel suggests.
[[nodiscard]] QStringList remainingNames(
    const std::optional<ThumbnailData>& catalog, const QStringList& chosen);
} // namespace CatalogRows
