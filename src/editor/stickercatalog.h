#pragma once

#include "model/catalogbounds.h"
#include "model/category.h"
#include "model/toolsdata.h"

#include <QList>
#include <QString>

#include <optional>

// What the two sticker screens show of the sticker catalogue. Counts from the cloud are never
// trusted to size a list on their own: they are clamped to 0..kMaximumCount, and a list of
// categories never shows more entries than the catalogue really holds.
namespace StickerCatalog {
inline constexpr int kMaximumCount = CatalogBounds::kMaxToolItems;

// A count from the catalogue, clamped to 0..kMaximumCount.
[[nodiscard]] int clampedCount(qint64 count);
// The categories the grid and the tab strip show without a search: the stated count, but no
// more than the categories there are; 0 without catalogue.
[[nodiscard]] int categoryCount(const std::optional<ToolsData>& catalog);
// The stickers of a category: its clamped total; 0 without one.
[[nodiscard]] int stickerCount(const std::optional<Category>& category);
// The categories, in catalogue order, whose name contains the text, both lower-cased; every
// category for an empty text; none without catalogue. At most kMaximumCount.
[[nodiscard]] QList<Category> filterCategories(
    const std::optional<ToolsData>& catalog, const QString& text);
// The position of the first category of exactly that name.
[[nodiscard]] std::optional<int> indexOfCategory(
    const std::optional<ToolsData>& catalog, const QString& name);
// A tab's width in points: 8 per character of the raw name, plus 8.
[[nodiscard]] int tabWidth(const QString& name);
} // namespace StickerCatalog
