#pragma once

#include <QImage>
#include <QSizeF>

class QPainter;
class View;

// Draws a view tree back to front into a QPainter. The host widget, an exported image and a
// draft preview all go through it, so an image shows what the screen shows.
//
// Each view: its transform about its centre, its alpha multiplied into the painter's opacity,
// its background (rounded by the corner radius), its own paint(), its subviews (clipped to the
// bounds when it clips), then its border on top. Hidden views and their subtrees are skipped,
// and so are transient ones when the painter leaves them out.
class ViewPainter
{
public:
    enum class Transient { Include, Exclude };

    explicit ViewPainter(Transient transient = Transient::Include)
        : m_transient(transient)
    { }

    // Paints `view` as it sits in its superview: the painter is in the superview's coordinates.
    void paint(QPainter& painter, const View& view) const;
    // Paints `view` in its own bounds coordinates with the bounds' top-left at the painter's
    // origin: its centre and transform are left out, its alpha and hidden flag are kept.
    void paintBounds(QPainter& painter, const View& view) const;
    // `view`'s bounds rendered to an image of size bounds x scale (device pixel ratio 1),
    // transparent where nothing is drawn.
    [[nodiscard]] QImage render(const View& view, double scale = 1.0) const;

    [[nodiscard]] bool includesTransient() const { return m_transient == Transient::Include; }

private:
    void paintContents(QPainter& painter, const View& view) const;
    [[nodiscard]] bool skips(const View& view) const;

    Transient m_transient;
};
