#pragma once

#include "model/textdata.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <optional>

struct ImageInfo;
struct TextInfo;

// The arithmetic of laying a design out on the canvas and of placing new elements, apart from
// any view so that each rule can be checked by itself.
namespace CanvasLayout {
// Texts are this much taller on the canvas than their scaled design height (not scaled).
inline constexpr qreal kTextExtraHeight = 5.0;
inline constexpr qreal kStickerSide = 150.0;

// The factor from design units to canvas points that fits the template into the area;
// nothing when the template has no width or no height.
[[nodiscard]] std::optional<qreal> fitRatio(QSizeF templateSize, QSizeF area);
[[nodiscard]] QRectF imageFrame(const ImageInfo& image, qreal ratio);
[[nodiscard]] QRectF textFrame(const TextInfo& text, qreal ratio);
// The font name a design text asks for: the family without blanks, then "-" and the style
// when there is one ("Open Sans" and "Bold" give "OpenSans-Bold").
[[nodiscard]] QString designFontName(const QString& family, const QString& style);
// A design text's settings on a canvas at `ratio`.
[[nodiscard]] TextData textSettings(const TextInfo& text, qreal ratio);
// A photo filling the canvas in one direction and centred in the other.
[[nodiscard]] QRectF pickedImageFrame(QSizeF canvas, QSizeF image);
// A sticker: 150 x 150 points in the middle of the canvas.
[[nodiscard]] QRectF stickerFrame(QSizeF canvas);
// A box of `size` in the middle of the canvas.
[[nodiscard]] QRectF centred(QSizeF canvas, QSizeF size);
// A view's own centre and size from its upright box and transform: what a draft saved without
// them holds of a rotated element. Nothing when the transform cannot tell them apart (a turn
// of 45 degrees) or the box does not fit the transform.
struct Geometry
{
    QPointF center;
    QSizeF size;
};
[[nodiscard]] std::optional<Geometry> untransformedGeometry(
    const QRectF& frame, const QTransform& transform);
// The tool bar's items share its width, each 8 points narrower than its share.
[[nodiscard]] QSizeF toolItemSize(QSizeF toolBar, int toolCount);
} // namespace CanvasLayout
