#pragma once

#include "platform/drawing/drawing.h"
#include "platform/drawing/drawingtool.h"
#include "platform/widgets/drawingtoolpalette.h"

#include <QPointer>
#include <QTransform>
#include <QWidget>

#include <optional>

// A transparent sheet to draw on with the mouse, a finger or a pen tablet (with its pressure),
// laid over whatever should show through. Strokes are kept in the drawing's own coordinates;
// the view-to-drawing transform says how the widget maps onto them (identity by default). The
// floating tool palette picks pen, marker or eraser, the colour and the width; it floats over
// the surface's parent (the surface itself without one) and goes with the surface.
class DrawingSurface final : public QWidget
{
    Q_OBJECT
public:
    explicit DrawingSurface(QWidget* parent = nullptr);
    ~DrawingSurface() override;

    [[nodiscard]] const Drawing& drawing() const { return m_drawing; }
    void setDrawing(const Drawing& drawing);

    [[nodiscard]] DrawingTool tool() const { return m_tool; }
    void setTool(const DrawingTool& tool);

    [[nodiscard]] DrawingToolPalette* toolPalette() const { return m_palette.data(); }
    [[nodiscard]] bool isToolPaletteVisible() const;
    void setToolPaletteVisible(bool visible);

    // Must be invertible; a transform that is not is ignored.
    void setViewToDrawingTransform(const QTransform& transform);
    [[nodiscard]] QTransform viewToDrawingTransform() const { return m_viewToDrawing; }

    // A stroke being drawn right now (touch down, not yet lifted).
    [[nodiscard]] bool isDrawingStroke() const { return m_stroke.has_value(); }

signals:
    // After every finished stroke and every erasure that removed something.
    void drawingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] QPointF drawingPoint(QPointF viewPoint) const;
    void touchDown(QPointF viewPoint, qreal pressure);
    void touchMoved(QPointF viewPoint, qreal pressure);
    void touchUp();
    void cancelTouch();
    void erase(QPointF drawingPoint);
    void placePalette();

    Drawing m_drawing;
    DrawingTool m_tool;
    std::optional<DrawingStroke> m_stroke;
    bool m_erasing = false;
    bool m_paletteMoved = false;
    QTransform m_viewToDrawing;
    QPointer<DrawingToolPalette> m_palette;
};
