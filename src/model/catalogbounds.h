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
// The paints (fills) of the frame or of one layer; a real layer has one to a few.
inline constexpr int kMaxLayerFills = 100;
// The JSON values of a whole design file, counting every object, list, text, number and
// literal at any depth, and the objects and lists among them: a design at the layer bound with
// rich layers has some 35 000 values and 8 000 objects and lists. These keep the work of
// parsing and decoding any design file to a few tens of milliseconds.
inline constexpr int kMaxDesignValues = 100'000;
inline constexpr int kMaxDesignContainers = 20'000;
// How deeply lists and objects of a design file may nest; a real one nests some eight deep.
inline constexpr int kMaxDesignNesting = 256;
// The font size of a text layer.
inline constexpr float kMaxFontSize = 5'000;
// The UTF-8 bytes of each text a design gives its frame and layers: names, types, characters,
// alignments and picture names.
inline constexpr qsizetype kMaxDesignTextBytes = 16 * 1024;

// Reads the text of a design file once, before it is parsed, counting as it goes, and stops at
// the first value over a bound: the layers, each list of fills, the values of the whole file,
// the objects and lists among them, and their nesting. Text that is not JSON passes, for the parser
// to say why.
[[nodiscard]] Status checkDesignFileCounts(const QByteArray& utf8);

// A design file whose layers all decode, whose template has a size, and whose positions, sizes,
// texts and font names are within bounds (a font's family and style name its file in Fonts/);
// otherwise why not.
[[nodiscard]] Status checkDesignFile(const QJsonObject& object);
// The same for a design file already decoded into `frame`.
[[nodiscard]] Status checkDesignFile(const QJsonObject& object, const Frame& frame);
} // namespace CatalogBounds
