#pragma once

#include "platform/expected.h"

#include <QJsonObject>

struct Frame;

// What the app makes of the counts and names of the cloud catalogue and of its templates' design
// files. The screens clamp every count to these bounds, and a downloaded catalogue or design
// file must keep within them (and decode whole) before it may replace the one the app already
// has: one that only decodes leniently would show up empty or cut down.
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

// A design's sizes and positions are in its own points: a sample cover is 1280 x 720, its
// largest text 150 points.
// The template's width and height, each more than 0.
inline constexpr float kMaxDesignSide = 20'000;
// How far from the template's origin a layer, or the frame itself, may lie, and how wide and
// high a layer may be.
inline constexpr float kMaxLayerReach = 100'000;
// The layers of one design.
inline constexpr int kMaxDesignLayers = 1'000;
// The font size of a text layer.
inline constexpr float kMaxFontSize = 5'000;
// The UTF-8 bytes of each text a design gives its frame and layers: names, types, characters,
// alignments and picture names.
inline constexpr qsizetype kMaxDesignTextBytes = 16 * 1024;

// A design file whose layers all decode, whose template has a size, and whose positions, sizes,
// texts and font names are within bounds (a font's family and style name its file in Fonts/);
// otherwise why not.
[[nodiscard]] Status checkDesignFile(const QJsonObject& object);
// The same for a design file already decoded into `frame`.
[[nodiscard]] Status checkDesignFile(const QJsonObject& object, const Frame& frame);
} // namespace CatalogBounds
