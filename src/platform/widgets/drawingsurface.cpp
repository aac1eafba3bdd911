/*
 * Turns mouse, touch and tablet input into strokes on a Drawing, mapping each widget point through
 * the view-to-drawing transform and painting back through its inverse. All three input paths feed
 * touchDown, touchMoved and touchUp, which share the stroke in hand and the erasing flag;
 * cancelTouch clears both before a new gesture or a replaced drawing. A finished stroke is
 * appended and drawingChanged is emitted, while an erasure emits only when it removed something.
 * The palette is repositioned by placePalette whenever the surface or the palette's parent
 * resizes, keeping a position the user dragged it to but clamped to its area.
 */
#include "platform/widgets/drawingsurface.h"

#include "platform/widgets/drawingtoolpalette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>

namespace {
constexpr int kPaletteMargin = 16;

DrawingStroke::Ink inkOf(DrawingToolKind kind)
{
    return kind == DrawingToolKind::Marker ? DrawingStroke::Ink::Marker : DrawingStroke::Ink::Pen;
}
} // namespace

DrawingSurface::DrawingSurface(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("drawingSurface"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TabletTracking, false);
    setCursor(Qt::CrossCursor);
    // The palette floats over the surface's parent, so that a small canvas stays visible
    // beside it.
    m_palette = new DrawingToolPalette(parent ? parent : this);
    // The filter lets resizes of the parent reposition the palette; without a parent the palette
    // is the surface's own child and resizeEvent covers it.
    if (parent)
        parent->installEventFilter(this);
    m_palette->setTool(m_tool);
    // Picks on the palette flow into m_tool; setTool goes the other way through the palette's
    // setTool, which does not emit toolChanged, so the two never loop.
    connect(m_palette, &DrawingToolPalette::toolChanged, this, [this](const DrawingTool& tool) {
        m_tool = tool;
    });
    connect(m_palette, &DrawingToolPalette::moved, this, [this] { m_paletteMoved = true; });
    placePalette();
}

DrawingSurface::~DrawingSurface()
{
    // A palette on the parent is not among the surface's children, so it is deleted here to go
    // with the surface; being a QPointer, a palette already deleted along with the parent reads as
    // null and is skipped.
    if (m_palette && m_palette->parentWidget() != this)
        delete m_palette;
}

void DrawingSurface::setDrawing(const Drawing& drawing)
{
    // Dropping the stroke in hand keeps a half-drawn stroke of the old drawing from being appended
    // to the new one at the next touchUp.
    cancelTouch();
    m_drawing = drawing;
    update();
}

void DrawingSurface::setTool(const DrawingTool& tool)
{
    m_tool = tool;
    m_palette->setTool(tool);
}

bool DrawingSurface::isToolPaletteVisible() const
{
    return m_palette && !m_palette->isHidden();
}

void DrawingSurface::setToolPaletteVisible(bool visible)
{
    if (!m_palette)
        return;
    m_palette->setVisible(visible);
    if (visible)
        m_palette->raise();
}

void DrawingSurface::setViewToDrawingTransform(const QTransform& transform)
{
    // paintEvent draws through the inverse, hence the invertibility rule; an equal transform is
    // skipped to avoid a needless repaint.
    if (!transform.isInvertible() || transform == m_viewToDrawing)
        return;
    m_viewToDrawing = transform;
    update();
}

bool DrawingSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (m_palette && watched == m_palette->parentWidget() && event->type() == QEvent::Resize)
        placePalette();
    return QWidget::eventFilter(watched, event);
}

bool DrawingSurface::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: {
        auto* touch = static_cast<QTouchEvent*>(event);
        // One finger draws; a second finger or a cancelled touch ends the stroke in hand.
        if (event->type() == QEvent::TouchCancel || touch->points().size() != 1) {
            touchUp();
            event->accept();
            return true;
        }
        const QEventPoint& point = touch->points().first();
        // A device that reports no pressure gives 0, which is taken as full pressure 1.0.
        const qreal pressure = point.pressure() > 0.0 ? point.pressure() : 1.0;
        if (event->type() == QEvent::TouchBegin)
            touchDown(point.position(), pressure);
        else if (event->type() == QEvent::TouchUpdate)
            touchMoved(point.position(), pressure);
        else
            touchUp();
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}

void DrawingSurface::mousePressEvent(QMouseEvent* event)
{
    // Mouse events that Qt makes from touches were already handled as touches.
    if (event->button() != Qt::LeftButton || event->source() != Qt::MouseEventNotSynthesized) {
        event->ignore();
        return;
    }
    touchDown(event->position(), 1.0);
    event->accept();
}

void DrawingSurface::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton) || event->source() != Qt::MouseEventNotSynthesized)
        return;
    touchMoved(event->position(), 1.0);
    event->accept();
}

void DrawingSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || event->source() != Qt::MouseEventNotSynthesized)
        return;
    touchUp();
    event->accept();
}

void DrawingSurface::tabletEvent(QTabletEvent* event)
{
    // The pen's own eraser end erases, whatever the tool.
    const bool eraserEnd = event->pointerType() == QPointingDevice::PointerType::Eraser;
    switch (event->type()) {
    case QEvent::TabletPress:
        if (eraserEnd) {
            // Setting m_erasing makes the following moves erase too and lets touchUp end the
            // gesture, without changing m_tool.
            m_erasing = true;
            erase(drawingPoint(event->position()));
        } else {
            touchDown(event->position(), event->pressure());
        }
        break;
    case QEvent::TabletMove:
        // Moves with no button held, a pen hovering, draw nothing.
        if (event->buttons() != Qt::NoButton)
            touchMoved(event->position(), event->pressure());
        break;
    case QEvent::TabletRelease:
        touchUp();
        break;
    default:
        break;
    }
    // Accepted, so Qt makes no mouse events from it.
    event->accept();
}

QPointF DrawingSurface::drawingPoint(QPointF viewPoint) const
{
    // A held mouse goes on reporting outside the widget; the ink stays on the sheet.
    const QPointF inside(std::clamp(viewPoint.x(), 0.0, qreal(width())),
        std::clamp(viewPoint.y(), 0.0, qreal(height())));
    return m_viewToDrawing.map(inside);
}

void DrawingSurface::touchDown(QPointF viewPoint, qreal pressure)
{
    // A new touch drops any unfinished stroke instead of appending it.
    cancelTouch();
    const QPointF point = drawingPoint(viewPoint);
    if (m_tool.kind == DrawingToolKind::Eraser) {
        m_erasing = true;
        erase(point);
        return;
    }
    // The width is in the drawing's points: the transform's scale applies to it too.
    m_stroke = DrawingStroke(inkOf(m_tool.kind), m_tool.color, m_tool.width);
    m_stroke->addPoint({ point, pressure });
    update();
}

void DrawingSurface::touchMoved(QPointF viewPoint, qreal pressure)
{
    const QPointF point = drawingPoint(viewPoint);
    if (m_erasing) {
        erase(point);
        return;
    }
    if (!m_stroke)
        return;
    // Repeated points are skipped: with an identity transform on a 400-wide widget, moves to
    // (450,100) and then (480,100) both clamp to (400,100), so only the first is added.
    if (!m_stroke->points().isEmpty() && m_stroke->points().last().location == point)
        return;
    m_stroke->addPoint({ point, pressure });
    update();
}

void DrawingSurface::touchUp()
{
    // Ending an erasure changes nothing more; erase already reported each removal.
    if (m_erasing) {
        m_erasing = false;
        return;
    }
    if (!m_stroke)
        return;
    // The stroke joins the drawing only on lift, so drawing() never holds a stroke in progress.
    m_drawing.append(*m_stroke);
    m_stroke.reset();
    update();
    emit drawingChanged();
}

void DrawingSurface::cancelTouch()
{
    m_stroke.reset();
    m_erasing = false;
}

void DrawingSurface::erase(QPointF drawingPoint)
{
    // The radius is half the tool width in drawing coordinates: a width of 8 removes strokes
    // within 4 points. Only a nonzero count repaints and emits.
    if (m_drawing.eraseStrokesNear(drawingPoint, m_tool.width / 2.0) > 0) {
        update();
        emit drawingChanged();
    }
}

void DrawingSurface::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Painting in drawing coordinates through the inverse; the stroke in hand is drawn last, above
    // the finished ones.
    painter.setTransform(m_viewToDrawing.inverted());
    m_drawing.paint(painter);
    if (m_stroke)
        m_stroke->paint(painter);
}

void DrawingSurface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placePalette();
}

void DrawingSurface::placePalette()
{
    if (!m_palette || !m_palette->parentWidget())
        return;
    const QSize size = m_palette->sizeHint();
    const QRect area = m_palette->parentWidget()->rect();
    m_palette->resize(size);
    if (m_paletteMoved) {
        // Where the user put it, but still inside its area.
        m_palette->move(qBound(0, m_palette->x(), qMax(0, area.width() - size.width())),
            qBound(0, m_palette->y(), qMax(0, area.height() - size.height())));
        return;
    }
    // The default place is centred horizontally, kPaletteMargin above the bottom: in an 800×600
    // area a 306×96 palette goes to (247, 488).
    m_palette->move(
        (area.width() - size.width()) / 2, qMax(0, area.height() - size.height() - kPaletteMargin));
}
