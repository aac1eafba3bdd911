#pragma once

#include "platform/expected.h"

#include <QJsonObject>

// What the app makes of the counts and names of the cloud catalogue. The screens clamp every
// count to these bounds, and a downloaded catalogue must keep within them (and decode whole)
// before it may replace the one the app already has: a catalogue that only decodes leniently
// would show up empty or cut down.
namespace CatalogBounds {
// The templates one home category lists.
inline constexpr int kMaxTemplates = 10'000;
// The backgrounds or stickers of one category, and the sticker categories.
inline constexpr int kMaxToolItems = 500;

// A home catalogue ("templates.json") that decodes with every list it holds whole, and whose
// names, values and counts are within bounds; otherwise why not.
[[nodiscard]] Status checkHomeCatalog(const QJsonObject& object);
// The same for a background or sticker catalogue.
[[nodiscard]] Status checkToolsCatalog(const QJsonObject& object);
} // namespace CatalogBounds
