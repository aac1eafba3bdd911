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

// The canvas's box an opaque picture at the bottom of the canvas covers whole, in the canvas's
// coordinates, or an empty box.
QRectF CanvasStage::coveredByBackground() const
{
    const auto& layers = m_canvas->subviews();
    if (layers.empty() || m_canvas->isHidden() || m_canvas->alpha() < 1.0)
        return {};
    const View& bottom = *layers.front();
    if (bottom.isHidden() || bottom.alpha() < 1.0 || bottom.cornerRadius() > 0.0
        || !bottom.transform().isIdentity() || !bottom.drawsOpaqueBounds())
        return {};
    return bottom.frame() & m_canvas->bounds();
}

void CanvasStage::paint(QPainter& painter) const
{
    const QRectF board = m_canvas->frame();
    if (board.isEmpty())
        return;
    // Only where the repaint reaches.
    const QRectF area = painter.hasClipping() ? board & painter.clipBoundingRect() : board;
    if (area.isEmpty())
        return;
    const QTransform device = painter.transform();
    const QRectF covered = m_canvas->convert(coveredByBackground(), this);
    if (covered.isEmpty() || device.type() > QTransform::TxScale) {
        paintBoard(painter, board, area);
        return;
    }
    // Under the opaque picture the board is never seen: it is drawn only along the edge, on the
    // device pixels the picture may leave partly uncovered (its drawing lands within half a
    // pixel of its box).
    const QRectF inDevice = device.mapRect(covered);
    const QRectF hidden = device.inverted().mapRect(
        QRectF(QPointF(std::ceil(inDevice.left()) + 1, std::ceil(inDevice.top()) + 1),
            QPointF(std::floor(inDevice.right()) - 1, std::floor(inDevice.bottom()) - 1)));
    if (!hidden.isValid() || hidden.isEmpty()) {
        paintBoard(painter, board, area);
        return;
    }
    // The hidden box lies inside the board: the four bands around it.
    const QRectF strips[] = {
        QRectF(board.topLeft(), QPointF(board.right(), hidden.top())),
        QRectF(QPointF(board.left(), hidden.bottom()), board.bottomRight()),
        QRectF(QPointF(board.left(), hidden.top()), hidden.bottomLeft()),
        QRectF(hidden.topRight(), QPointF(board.right(), hidden.bottom())),
    };
    for (const QRectF& strip : strips) {
        const QRectF part = strip & area;
        if (!part.isEmpty())
            paintBoard(painter, board, part);
    }
}

// The chequered board of `board`, drawn over `part` of it only.
void CanvasStage::paintBoard(QPainter& painter, const QRectF& board, const QRectF& part)
{
    painter.save();
    // Within the clip of the box being repainted: replacing it lets the views drawn after the
    // board fall outside it when a repaint covers several boxes.
    painter.setClipRect(part, Qt::IntersectClip);
    painter.fillRect(part, kLightSquare);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kDarkSquare);
    // The squares that meet the part (antialiased edges reach a pixel beyond it), in the
    // board's rows and columns.
    const int firstRow = std::max(0, int(std::floor((part.top() - 1 - board.top()) / kSquare)));
    const int firstColumn =
        std::max(0, int(std::floor((part.left() - 1 - board.left()) / kSquare)));
    const qreal right = std::min(board.right(), part.right() + 1);
    const qreal bottom = std::min(board.bottom(), part.bottom() + 1);
    for (int row = firstRow;; ++row) {
        const qreal y = board.top() + row * kSquare;
        if (!(y < bottom))
            break;
        int column = firstColumn - (firstColumn % 2 != row % 2 ? 1 : 0);
        for (qreal x = board.left() + column * kSquare; x < right; x += 2 * kSquare) {
            if (x >= board.left() && x < board.right())
                painter.drawRect(QRectF(x, y, kSquare, kSquare));
        }
    }
    painter.restore();
}
