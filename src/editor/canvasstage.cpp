#include "editor/canvasstage.h"

#include "editor/canvaslayout.h"
#include "platform/view/gesturerecognizer.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {
constexpr qreal kSquare = 10.0;
const QColor kLightSquare(0xFF, 0xFF, 0xFF);
const QColor kDarkSquare(0xE3, 0xE5, 0xEA);
} // namespace

CanvasStage::CanvasStage(std::shared_ptr<View> canvas)
    : m_canvas(std::move(canvas))
{
    setName(QStringLiteral("canvasStage"));
    setBackgroundColor(kStageColor);
    addSubview(m_canvas);
    auto tap = std::make_shared<TapGestureRecognizer>([this](GestureRecognizer& recognizer) {
        if (recognizer.state() == GestureState::Ended && m_tapAction)
            m_tapAction();
    });
    addGestureRecognizer(tap);
}

void CanvasStage::setCanvasSize(QSizeF size)
{
    m_canvasSize = size;
    m_canvas->setTransform(QTransform());
    m_canvas->setBounds(QRectF(QPointF(0, 0), size));
    setNeedsLayout();
    layoutIfNeeded();
    setNeedsDisplay();
}

qreal CanvasStage::displayScale() const
{
    const QSizeF area(std::max(0.0, bounds().width() - 2 * kMargin),
        std::max(0.0, bounds().height() - 2 * kMargin));
    const qreal scale = CanvasLayout::fitRatio(m_canvasSize, area).value_or(1.0);
    // The size a canvas is built at fits exactly; the rounding of that fit is no scale.
    if (!(scale > 0) || std::abs(scale - 1.0) < 1e-9)
        return 1.0;
    return scale;
}

void CanvasStage::layoutSubviews()
{
    const qreal scale = displayScale();
    m_canvas->setTransform(QTransform::fromScale(scale, scale));
    m_canvas->setCenter(bounds().center());
}

void CanvasStage::paint(QPainter& painter) const
{
    const QRectF board = m_canvas->frame();
    if (board.isEmpty())
        return;
    painter.save();
    // Within the clip of the box being repainted: replacing it lets the views drawn after the
    // board fall outside it when a repaint covers several boxes.
    painter.setClipRect(board, Qt::IntersectClip);
    painter.fillRect(board, kLightSquare);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkSquare);
    for (qreal y = board.top(); y < board.bottom(); y += kSquare) {
        const int row = static_cast<int>((y - board.top()) / kSquare);
        for (qreal x = board.left() + (row % 2) * kSquare; x < board.right(); x += 2 * kSquare)
            painter.drawRect(QRectF(x, y, kSquare, kSquare));
    }
    painter.restore();
}
