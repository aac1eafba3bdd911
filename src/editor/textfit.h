#pragma once

#include "model/textdata.h"

#include <QRectF>
#include <QSizeF>

// Where a new text goes: measured wrapped to the canvas width, one point smaller each time,
// until it fits the canvas; then framed with 20 points to spare, centred.
namespace TextFit {
inline constexpr qreal kSmallestSize = 1.0;
// Bounds the search; no tool asks for more.
inline constexpr qreal kLargestSize = 1000.0;
inline constexpr qreal kPadding = 20.0;

struct Result
{
    qreal fontSize = 0; // one point below the last size measured, never below 1
    QRectF frame; // in canvas coordinates, never larger than the canvas
};

[[nodiscard]] Result fitNewText(const TextData& settings, QSizeF canvas);
} // namespace TextFit
