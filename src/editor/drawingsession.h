#pragma once

#include "platform/drawing/drawing.h"
#include "platform/widgets/drawingsurface.h"

#include <QImage>
#include <QMarginsF>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include <memory>
#include <optional>

class View;

// The picture a finished drawing becomes, and where its element goes on the canvas.
struct FinishedDrawing
{
    // The strokes' painted box grown by kMargin, in canvas coordinates: the picture's place.
    QRectF contentRect;
    // contentRect grown by the element view's inset around its content, so that the picture
    // is shown exactly where, and as large as, it was drawn.
    QRectF elementFrame;
    // contentRect's size in points, transparent away from the strokes.
    QImage picture;
};

// One free-hand drawing on the editor's canvas: a drawing surface laid over the canvas where
// it shows on screen, kept over it while the screen changes size, and taken away at the end.
// Strokes are recorded in the canvas's own coordinates, whatever scale the canvas is shown at.
class DrawingSession final : public QObject
{
    Q_OBJECT
public:
    static constexpr qreal kMargin = 5.0;

    explicit DrawingSession(QObject* parent = nullptr);
    ~DrawingSession() override;

    // Lays a new surface, with its tool palette showing, over `canvas` as `host` shows it
    // (`host` paints the canvas's view tree). False, and nothing changes, while a surface
    // exists or without a host or canvas.
    bool begin(QWidget* host, const std::shared_ptr<View>& canvas);
    [[nodiscard]] bool isActive() const { return !m_surface.isNull(); }
    [[nodiscard]] DrawingSurface* surface() const { return m_surface.data(); }

    // The picture of the strokes so far at `scale` pixels per canvas point; nothing while
    // there are none. The surface stays.
    [[nodiscard]] std::optional<FinishedDrawing> finishedDrawing(qreal scale) const;
    // Takes the surface and its palette away; the strokes are lost.
    void end();

    // The picture of a drawing at `scale` pixels per point (less where the picture would be
    // too large to read again), with the element frame for elements whose content sits
    // `contentInset` inside them. Nothing without strokes.
    [[nodiscard]] static std::optional<FinishedDrawing> finish(
        const Drawing& drawing, qreal scale, const QMarginsF& contentInset);
    // How far the editor's element views sit around their content.
    [[nodiscard]] static QMarginsF elementContentInset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeSurface();

    QPointer<DrawingSurface> m_surface;
    QPointer<QWidget> m_host;
    std::weak_ptr<View> m_canvas;
};
