#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRectF>
#include <QTransform>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class View;

// The identity of one drawing of a view: its content version, its bounds and the linear part
// of the device transform it was drawn under. The translation is not part of it: a layer is
// put at its translation rounded to whole pixels, so a moved view is never drawn again (it
// lands within half a pixel of where an exact drawing would). A drawing is reused only for an
// equal key, so reuse gives the pixels a new drawing would.
struct ViewLayerKey
{
    quint64 version = 0;
    QRectF bounds;
    double m11 = 1, m12 = 0, m21 = 0, m22 = 1;
    int hints = 0;

    bool operator==(const ViewLayerKey&) const = default;
};

// A view's own drawing in device pixels, placed at `origin` relative to its device translation
// rounded to whole pixels.
struct ViewLayer
{
    ViewLayerKey key;
    QImage image; // null when the view draws nothing there
    QPoint origin;
    bool valid = false;
};

// One view's part in a drawing of a whole tree, to tell what changed between two drawings.
struct ViewPaintRecord
{
    std::weak_ptr<const View> view; // kept, so that a new view never passes for an old one
    quint64 version = 0;
    QTransform transform;
    double opacity = 1.0;
    QRectF bounds;
    QColor background;
    double cornerRadius = 0.0;
    double borderWidth = 0.0;
    QColor borderColor;
    bool clips = false;
    std::size_t children = 0;
    QRectF extent; // the device pixels its drawing may touch

    [[nodiscard]] bool isSameView(const ViewPaintRecord& other) const
    {
        return !view.expired() && !view.owner_before(other.view) && !other.view.owner_before(view)
            && children == other.children;
    }
    [[nodiscard]] bool drawsTheSame(const ViewPaintRecord& other) const
    {
        return version == other.version && transform == other.transform && opacity == other.opacity
            && bounds == other.bounds && background == other.background
            && cornerRadius == other.cornerRadius && borderWidth == other.borderWidth
            && borderColor == other.borderColor && clips == other.clips;
    }
};

// The last off-thread drawing of a tree at one size, kept with the tree's root view: the next
// one draws again only where a view drew differently.
struct ViewComposite
{
    QSize size;
    bool excludeTransient = false;
    std::vector<ViewPaintRecord> records;
    QImage image;
};

// The cached drawings of one view: the one on screen and one at another scale (an export or a
// draft preview), the older one replaced first.
struct ViewLayerCache
{
    std::array<ViewLayer, 2> layers;
    int newest = 0;
    // On a root that was exported; the next export takes it out and puts its own back.
    std::shared_ptr<ViewComposite> composite;
    // On a root the app's worker is being readied for (ViewPainter::readyWorkerFor): the next
    // render of it asked of the worker sets it, which leaves the readying nothing to do.
    std::shared_ptr<std::atomic<bool>> readying;

    [[nodiscard]] const ViewLayer* find(const ViewLayerKey& key)
    {
        for (int i = 0; i < int(layers.size()); ++i) {
            if (layers[i].valid && layers[i].key == key) {
                newest = i;
                return &layers[i];
            }
        }
        return nullptr;
    }
    void store(ViewLayer layer)
    {
        newest = 1 - newest;
        layers[newest] = std::move(layer);
    }
};
