#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Colours in drafts and in the catalogue's palettes are kept as text: "#" and two upper-case
// hexadecimal digits per channel of red, green and blue, alpha not kept.
//
// "No colour" is an invalid QColor throughout, as in the canvas views.

// The colour text of `color`: each channel of its RGB form times 255, the fraction dropped
// (red 1, green 0.5, blue 0 gives "#FF7F00"). Nothing for no colour and for clear (fully
// transparent black). Greys are written as the RGB grey they are. Channels of extended-range
// colours are kept within 0 to 255.
[[nodiscard]] std::optional<QString> hexString(const QColor& color);

// The opaque colour of a colour text: trimmed, every "#" dropped, the rest read as a
// hexadecimal number (as far as it goes), whose bits 16-23, 8-15 and 0-7 are red, green and
// blue. Text that is empty or not hexadecimal reads as black.
[[nodiscard]] QColor colorFromHex(const QString& text);
