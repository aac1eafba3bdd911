#include "editor/drawingsession.h"

#include "editor/configuration.h"
#include "editor/picturesize.h"
#include "platform/view/view.h"
#include "platform/widgets/drawingsurface.h"

#include <QEvent>

#include <algorithm>

DrawingSession::DrawingSession(QObject* parent)
    : QObject(parent)
{ }

DrawingSession::~DrawingSession()
{
    end();
}

bool DrawingSession::begin(QWidget* host, const std::shared_ptr<View>& canvas)
{
    if (isActive() || !host || !canvas)
        return false;
    m_host = host;
    m_canvas = canvas;
    auto* surface = new DrawingSurface(host);
    m_surface = surface;
    host->installEventFilter(this);
    placeSurface();
    surface->show();
    surface->raise();
    surface->setToolPaletteVisible(true);
    surface->setFocus(Qt::OtherFocusReason);
    return true;
}

void DrawingSession::placeSurface()
{
    const std::shared_ptr<View> canvas = m_canvas.lock();
    if (!m_surface || !canvas)
        return;
    // The host paints the tree in the root view's window coordinates.
    const QTransform canvasToHost = canvas->transformToWindow();
    const QRect area = canvasToHost.mapRect(canvas->bounds()).toAlignedRect();
    if (m_surface->geometry() != area)
        m_surface->setGeometry(area);
    const QTransform surfaceToHost = QTransform::fromTranslate(area.x(), area.y());
    const QTransform hostToCanvas = canvasToHost.inverted();
    m_surface->setViewToDrawingTransform(surfaceToHost * hostToCanvas);
}

bool DrawingSession::eventFilter(QObject* watched, QEvent* event)
{
    // The editor lays its canvas out again after the host has changed size, and the host lays
    // the tree out before it paints: follow the canvas at both moments.
    if (watched == m_host
        && (event->type() == QEvent::Resize || event->type() == QEvent::Paint
            || event->type() == QEvent::LayoutRequest))
        placeSurface();
    return QObject::eventFilter(watched, event);
}

std::optional<FinishedDrawing> DrawingSession::finishedDrawing(qreal scale) const
{
    if (!m_surface)
        return std::nullopt;
    return finish(m_surface->drawing(), scale, elementContentInset());
}

void DrawingSession::end()
{
    if (m_host)
        m_host->removeEventFilter(this);
    if (m_surface) {
        m_surface->setToolPaletteVisible(false);
        m_surface->hide();
        m_surface->deleteLater(); // it may be handling the event that ends it
    }
    m_surface.clear();
    m_host.clear();
    m_canvas.reset();
}

std::optional<FinishedDrawing> DrawingSession::finish(
    const Drawing& drawing, qreal scale, const QMarginsF& contentInset)
{
    // Without strokes the box is null; grown by the margin it would look like a real place.
    const QRectF painted = drawing.bounds();
    if (painted.isEmpty())
        return std::nullopt;
    FinishedDrawing result;
    result.contentRect = painted.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    result.elementFrame = result.contentRect + contentInset;
    // As sharp as asked, within what a draft can read back. Half a pixel less per side keeps
    // the rounding up of the picture's size from passing the limit.
    const QSizeF box = result.contentRect.size();
    const PictureSize::Fitted fitted = PictureSize::fit(box, scale);
    const qreal used = fitted.reduced ? std::min((fitted.pixels.width() - 0.5) / box.width(),
                           (fitted.pixels.height() - 0.5) / box.height())
                                      : scale;
    result.picture = drawing.image(result.contentRect, used);
    if (result.picture.isNull())
        return std::nullopt;
    return result;
}

QMarginsF DrawingSession::elementContentInset()
{
    return Configuration().contentInset();
}
