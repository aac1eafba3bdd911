#include "platform/widgets/drawingsurface.h"

#include "platform/widgets/drawingtoolpalette.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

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
    m_palette = new DrawingToolPalette(this);
    m_palette->setTool(m_tool);
    connect(m_palette, &DrawingToolPalette::toolChanged, this, [this](const DrawingTool& tool) {
        m_tool = tool;
    });
    connect(m_palette, &DrawingToolPalette::moved, this, [this] { m_paletteMoved = true; });
    placePalette();
}

DrawingSurface::~DrawingSurface() = default;

void DrawingSurface::setDrawing(const Drawing& drawing)
{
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
    return !m_palette->isHidden();
}

void DrawingSurface::setToolPaletteVisible(bool visible)
{
    m_palette->setVisible(visible);
    if (visible)
        m_palette->raise();
}

void DrawingSurface::setViewToDrawingTransform(const QTransform& transform)
{
    if (!transform.isInvertible())
        return;
    m_viewToDrawing = transform;
    update();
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
            m_erasing = true;
            erase(m_viewToDrawing.map(event->position()));
        } else {
            touchDown(event->position(), event->pressure());
        }
        break;
    case QEvent::TabletMove:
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

void DrawingSurface::touchDown(QPointF viewPoint, qreal pressure)
{
    cancelTouch();
    const QPointF point = m_viewToDrawing.map(viewPoint);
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
    const QPointF point = m_viewToDrawing.map(viewPoint);
    if (m_erasing) {
        erase(point);
        return;
    }
    if (!m_stroke)
        return;
    if (!m_stroke->points().isEmpty() && m_stroke->points().last().location == point)
        return;
    m_stroke->addPoint({ point, pressure });
    update();
}

void DrawingSurface::touchUp()
{
    if (m_erasing) {
        m_erasing = false;
        return;
    }
    if (!m_stroke)
        return;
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
    const QSize size = m_palette->sizeHint();
    m_palette->resize(size);
    if (m_paletteMoved) {
        // Where the user put it, but still inside the surface.
        m_palette->move(qBound(0, m_palette->x(), qMax(0, width() - size.width())),
            qBound(0, m_palette->y(), qMax(0, height() - size.height())));
        return;
    }
    m_palette->move(
        (width() - size.width()) / 2, qMax(0, height() - size.height() - kPaletteMargin));
}
