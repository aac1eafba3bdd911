#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <functional>

class QObject;
class QPainter;
class View;

// Draws a view tree back to front into a QPainter. The host widget, an exported image and a
// draft preview all go through it, so an image shows what the screen shows.
//
// Each view: its transform about its centre, its alpha multiplied into the painter's opacity,
// its background (rounded by the corner radius), its own paint(), its subviews (clipped to the
// bounds when it clips), then its border on top. Hidden views and their subtrees are skipped,
// and so are transient ones when the painter leaves them out, and views whose painted area lies
// outside the painter's clip (or the image).
//
// A view that caches its drawing (a picture, a text) and has no subviews is drawn as a layer:
// its background, content and border drawn once in device pixels and composited with its
// opacity, at its device translation rounded to whole pixels (within half a pixel of exact).
// On screen the layer is kept with the view and reused while the content, the size and the
// device transform's scale and rotation stay the same, so moving a view never draws it again,
// and a reused layer gives the pixels of a new one. An image (render, renderAsync) keeps no
// layers of its own scale: it keeps itself with the tree's root instead, and the next image of
// that size draws again only where views changed. An opaque picture over the whole image is
// drawn straight into it.
class ViewPainter
{
public:
    enum class Transient { Include, Exclude };
    enum class Caching { On, Off }; // Off: everything is drawn afresh and nothing is kept

    explicit ViewPainter(Transient transient = Transient::Include, Caching caching = Caching::On)
        : m_transient(transient)
        , m_caching(caching)
    { }

    // Paints `view` as it sits in its superview: the painter is in the superview's coordinates.
    void paint(QPainter& painter, const View& view) const;
    // The same, drawing only the views whose painted area meets `area` (painter coordinates);
    // the caller clips to it.
    void paint(QPainter& painter, const View& view, const QRectF& area) const;
    // Paints `view` in its own bounds coordinates with the bounds' top-left at the painter's
    // origin: its centre and transform are left out, its alpha and hidden flag are kept.
    void paintBounds(QPainter& painter, const View& view) const;
    // `view`'s bounds rendered to an image of size bounds x scale (device pixel ratio 1),
    // transparent where nothing is drawn.
    [[nodiscard]] QImage render(const View& view, double scale = 1.0) const;
    // `view`'s bounds rendered to exactly `pixelSize` (each axis scaled on its own).
    [[nodiscard]] QImage render(const View& view, QSize pixelSize) const;
    // As render(view, pixelSize), drawn on the app's worker (JobQueue) after the work asked of it
    // before: the tree is copied now (main thread only), then changes to it do not reach the
    // image. `work`, when given, gets the image on the worker, in the same job as the drawing,
    // so that what is made of it is never parted from it (a draft saved at quit is whole).
    // `done` runs on the main thread unless `context` is gone by then; `jobName` names the job
    // where quitting leaves it. Answers false once the app is quitting: nothing is drawn and
    // neither runs.
    bool renderAsync(const View& view,
        QSize pixelSize,
        QObject* context,
        std::function<void(const QImage& image)> done,
        std::function<void(const QImage& image)> work = {},
        const QString& jobName = QString()) const;

    // Readies the app's worker for a renderAsync(view, pixelSize) to come, in short jobs that
    // give way to every save and export asked of it (JobQueue::runWhenIdle): the memory such a
    // render draws into (the scratch space of its layers, and its target up to 4096 x 4096
    // pixels) is backed by the system and kept for it, and the tree's texts are drawn once
    // there, which loads their fonts on the worker. A renderAsync of the tree asked before the
    // readying has run leaves it nothing to do. The tree is copied now (main thread only);
    // nothing of it changes and no drawing is kept. Answers false once the app is quitting.
    bool readyWorkerFor(const View& view, QSize pixelSize) const;

    [[nodiscard]] bool includesTransient() const { return m_transient == Transient::Include; }

private:
    void paintArea(QPainter& painter, const View& view, const QRectF& area) const;

    Transient m_transient;
    Caching m_caching;
};
