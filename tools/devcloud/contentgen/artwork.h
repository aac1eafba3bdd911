#pragma once

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

// The pictures of the sample catalogue, drawn on the spot and the same on every run: each is a
// function of its arguments alone.
namespace Artwork {
// A photo-like scene: "city", "food", "landscape", "sunset" or "office".
[[nodiscard]] QImage photo(const QString& theme, int seed, QSize size);
// The scene of `photo` with a white border and a soft shadow, on a transparent margin.
[[nodiscard]] QImage framedPhoto(const QImage& photo, int border);
// A filled rounded rectangle; radius as a share of the shorter side (0.5: a pill).
[[nodiscard]] QImage block(const QColor& color, QSize size, qreal roundness = 0);
// A band fading from transparent at the top to `color` at the bottom.
[[nodiscard]] QImage shade(const QColor& color, QSize size);
// A slanted stripe of `color` across a transparent picture.
[[nodiscard]] QImage slash(const QColor& color, QSize size);
// A gradient wash from `from` to `to`, with two soft glows.
[[nodiscard]] QImage wash(const QColor& from, const QColor& to, int seed, QSize size);

// Background images by kind: "blur", "gradient", "texture", "transparent", "watercolor".
[[nodiscard]] QImage background(const QString& kind, int index, QSize size);
// Stickers by kind: "arrow", "badge" (with `word`), "emoji" (with `word` as the glyph),
// "shape"; square and transparent around the drawing.
[[nodiscard]] QImage sticker(const QString& kind, int index, const QString& word, int side);
} // namespace Artwork
