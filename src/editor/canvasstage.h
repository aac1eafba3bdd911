#pragma once

#include "platform/view/view.h"

#include <QColor>

#include <functional>
#include <memory>

// The area around the canvas: it shows the canvas in its middle, scaled to fit within its
// margin whatever the window's size (the canvas keeps its own size and coordinates), shows a
// chequered board where the canvas is see-through, and turns a tap that no element takes into
// the editor's "deselect everything".
class CanvasStage final : public View
{
public:
    // The grey around the canvas; the editor fills the rest of its canvas area with it too.
    static inline const QColor kStageColor { 0xEE, 0xEF, 0xF3 };
    // The stage shows this much of itself around the canvas.
    static constexpr qreal kMargin = 12;

    explicit CanvasStage(std::shared_ptr<View> canvas);

    [[nodiscard]] const std::shared_ptr<View>& canvas() const { return m_canvas; }
    // The canvas's size, as the editor's width and height constraints give it.
    void setCanvasSize(QSizeF size);
    [[nodiscard]] QSizeF canvasSize() const { return m_canvasSize; }
    // How much larger than its own size the canvas shows.
    [[nodiscard]] qreal displayScale() const;
    void setTapAction(std::function<void()> action) { m_tapAction = std::move(action); }

    void paint(QPainter& painter) const override;

protected:
    void layoutSubviews() override;

private:
    [[nodiscard]] QRectF coveredByBackground() const;
    static void paintBoard(QPainter& painter, const QRectF& board, const QRectF& part);

    std::shared_ptr<View> m_canvas;
    QSizeF m_canvasSize;
    std::function<void()> m_tapAction;
};
