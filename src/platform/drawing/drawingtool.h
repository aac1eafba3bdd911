#pragma once

#include <QColor>

// What the next touch on a drawing surface does: lay down ink with a pen or a marker, or erase
// whole strokes.
enum class DrawingToolKind { Pen, Marker, Eraser };

// The surface's current tool. Width is in the drawing's points: the line width of a pen or
// marker at full pressure, the diameter of the eraser's tip.
struct DrawingTool
{
    DrawingToolKind kind = DrawingToolKind::Pen;
    QColor color = QColor(0x1F, 0x1F, 0x29);
    qreal width = 6.0;

    static constexpr qreal kMinimumWidth = 1.0;
    static constexpr qreal kMaximumWidth = 40.0;

    friend bool operator==(const DrawingTool&, const DrawingTool&) = default;
};
