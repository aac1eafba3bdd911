#include "platform/view/viewpainter.h"

#include "platform/mainqueue.h"
#include "platform/view/view.h"
#include "platform/view/viewsnapshot.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>
#include <memory>
#include <optional>

namespace {
using Node = ViewSnapshot::Node;

// Larger drawings (a view scaled far up) are drawn directly instead of kept.
constexpr qint64 kMaxLayerPixels = 4096LL * 4096LL;

// Below the row count at which Qt splits a blend across threads.
constexpr int kBandRows = 88;

constexpr QPainter::RenderHints kRenderHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

// The corner radius as drawn: no more than half the shorter side.
double cornerRadius(const Node& node)
{
    return std::min(node.cornerRadius, std::min(node.bounds.width(), node.bounds.height()) / 2.0);
}

QPainterPath boundsPath(const Node& node)
{
    QPainterPath path;
    const double radius = cornerRadius(node);
    if (radius > 0.0)
        path.addRoundedRect(node.bounds, radius, radius);
    else
        path.addRect(node.bounds);
    return path;
}

void paintBackground(QPainter& painter, const Node& node)
{
    if (!node.background.isValid() || node.background.alpha() == 0)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(node.background);
    painter.drawPath(boundsPath(node));
}

void paintBorder(QPainter& painter, const Node& node)
{
    const double width = node.borderWidth;
    if (width <= 0.0 || !node.borderColor.isValid() || node.borderColor.alpha() == 0)
        return;
    // The border lies inside the bounds: stroke along a path inset by half its width.
    const double inset = width / 2.0;
    const QRectF rect = node.bounds.adjusted(inset, inset, -inset, -inset);
    if (rect.width() < 0 || rect.height() < 0)
        return;
    const double radius = std::max(0.0, cornerRadius(node) - inset);
    QPen pen(node.borderColor, width);
    pen.setJoinStyle(radius > 0 ? Qt::RoundJoin : Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    if (radius > 0)
        painter.drawRoundedRect(rect, radius, radius);
    else
        painter.drawRect(rect);
}

void paintContent(QPainter& painter, const Node& node)
{
    if (!node.content)
        return;
    painter.save();
    node.content(painter);
    painter.restore();
}

// Where a node's layers come from and go to, and the state of one pass over the nodes.
class LayerStore
{
public:
    virtual ~LayerStore() = default;
    // The target is not cleared yet: it is, just before anything is drawn, unless the first
    // thing drawn is an opaque layer over all of it (a canvas's background photo).
    bool clearPending = false;
    void clearIfPending(QPainter& painter)
    {
        if (!clearPending)
            return;
        clearPending = false;
        painter.save();
        painter.resetTransform();
        painter.setClipping(false);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(
            QRect(0, 0, painter.device()->width(), painter.device()->height()), Qt::transparent);
        painter.restore();
    }
    [[nodiscard]] virtual const ViewLayer* find(const Node& node, const ViewLayerKey& key) = 0;
    virtual void store(const Node& node, const ViewLayer& layer) = 0;
};

// Layers kept with the live views (main thread).
class ViewCacheStore final : public LayerStore
{
public:
    explicit ViewCacheStore(bool enabled)
        : m_enabled(enabled)
    { }
    const ViewLayer* find(const Node& node, const ViewLayerKey& key) override
    {
        return m_enabled && node.view ? node.view->layerCache().find(key) : nullptr;
    }
    void store(const Node& node, const ViewLayer& layer) override
    {
        if (m_enabled && node.view)
            node.view->layerCache().store(layer);
    }

private:
    bool m_enabled;
};

// Layers of a frozen snapshot: the prefetched ones, and the new ones collected to be handed
// back to their views on the main thread.
class FrozenStore final : public LayerStore
{
public:
    struct Produced
    {
        std::weak_ptr<const View> owner;
        ViewLayer layer;
    };

    const ViewLayer* find(const Node& node, const ViewLayerKey& key) override
    {
        return node.prefetched.valid && node.prefetched.key == key ? &node.prefetched : nullptr;
    }
    void store(const Node& node, const ViewLayer& layer) override
    {
        produced.push_back({ node.owner, layer });
    }

    std::vector<Produced> produced;
};

// The layer cut to the pixels it covers; an opaque one is marked as such (its pixels are
// those of an opaque image already), which lets Qt copy it instead of blending.
ViewLayer tightened(ViewLayer layer)
{
    const QImage& image = layer.image;
    // Rows and columns holding any pixel, found from both ends of each row.
    int left = image.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < image.width() && qAlpha(line[first]) == 0)
            ++first;
        if (first == image.width())
            continue;
        int last = image.width() - 1;
        while (qAlpha(line[last]) == 0)
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    if (right < 0) {
        layer.image = QImage(); // nothing drawn: kept all the same, so it is not drawn again
        return layer;
    }
    const QRect covered(QPoint(left, top), QPoint(right, bottom));
    bool opaque = true;
    for (int y = covered.top(); opaque && y <= covered.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = covered.left(); opaque && x <= covered.right(); ++x)
            opaque = qAlpha(line[x]) == 255;
    }
    // Cut when that spares a good part of every later blend, or makes the layer opaque.
    const qint64 coveredArea = qint64(covered.width()) * covered.height();
    const qint64 wholeArea = qint64(image.width()) * image.height();
    const bool cut = covered != image.rect() && (opaque || coveredArea * 10 < wholeArea * 7);
    if (cut) {
        layer.image = image.copy(covered);
        layer.origin += covered.topLeft();
    }
    if (opaque && (cut || covered == image.rect()))
        layer.image.reinterpretAsFormat(QImage::Format_RGB32);
    return layer;
}

ViewLayer drawLayer(const Node& node, const ViewLayerKey& key)
{
    // Drawn under the transform's linear part; the translation, rounded to whole pixels, only
    // places it.
    const QTransform normal(key.m11, key.m12, key.m21, key.m22, 0.0, 0.0);
    const QRectF exact = normal.mapRect(node.bounds);
    const auto whole = [](double value) {
        return std::abs(value - std::round(value)) < 1e-6;
    };
    // Edges between pixels bleed into none; others are antialiased into the pixel beside.
    const bool aligned = normal.type() <= QTransform::TxScale && whole(exact.left())
        && whole(exact.top()) && whole(exact.right()) && whole(exact.bottom());
    const double margin = aligned ? 0.0 : 1.0;
    const QRectF box = exact.adjusted(-margin, -margin, margin, margin);
    const QRect pixels(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
        QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
    if (pixels.isEmpty() || qint64(pixels.width()) * pixels.height() > kMaxLayerPixels)
        return {};
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::RenderHints(key.hints));
    painter.setTransform(normal * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    paintBackground(painter, node);
    painter.save();
    if (node.clips)
        painter.setClipPath(boundsPath(node), Qt::IntersectClip);
    paintContent(painter, node);
    painter.restore();
    paintBorder(painter, node);
    painter.end();
    return tightened({ key, std::move(image), pixels.topLeft(), true });
}

// Puts a layer's pixels at `topLeft` (device pixels) on a painter without a transform.
// Qt hands the blending of more than about a hundred rows to its pool threads; for the many
// small blends of a canvas that hand-off costs more than it saves, so the layer goes in bands
// of fewer rows, and only the rows inside the clip.
void compositeLayer(
    QPainter& painter, const QImage& layer, QPoint topLeft, double ratio, LayerStore& store)
{
    const QRect whole(0, 0, painter.device()->width(), painter.device()->height());
    const bool coversTarget = layer.format() == QImage::Format_RGB32 && painter.opacity() >= 1.0
        && QRect(topLeft, layer.size()).contains(whole)
        && (!painter.hasClipping() || painter.clipBoundingRect().toAlignedRect().contains(whole));
    if (coversTarget)
        store.clearPending = false; // every pixel is about to be replaced
    store.clearIfPending(painter);
    if (ratio != 1.0) {
        painter.drawImage(QPointF(topLeft) / ratio, layer);
        return;
    }
    QRect visible(topLeft, layer.size());
    if (painter.hasClipping())
        visible &= painter.clipBoundingRect().toAlignedRect();
    for (int top = visible.top(); top <= visible.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, visible.bottom() + 1 - top);
        const QRect band(visible.left(), top, visible.width(), rows);
        painter.drawImage(band, layer, band.translated(-topLeft));
    }
}

bool paintLayered(QPainter& painter, const Node& node, LayerStore& store)
{
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform device = node.transform * QTransform::fromScale(ratio, ratio);
    if (device.type() == QTransform::TxProject)
        return false;
    const ViewLayerKey key = ViewSnapshot::layerKey(node, device, int(painter.renderHints()));
    const ViewLayer* found = store.find(node, key);
    ViewLayer drawn;
    if (!found) {
        drawn = drawLayer(node, key);
        if (!drawn.valid)
            return false; // too large to keep: drawn directly
        if (!drawn.image.isNull())
            drawn.image.setDevicePixelRatio(ratio);
        store.store(node, drawn);
        found = &drawn;
    }
    if (found->image.isNull())
        return true;
    const QPoint whole(qRound(device.dx()), qRound(device.dy()));
    painter.save();
    painter.resetTransform();
    painter.setOpacity(node.opacity);
    compositeLayer(painter, found->image, whole + found->origin, ratio, store);
    painter.restore();
    return true;
}

void paintNode(QPainter& painter, const Node& node, LayerStore& store)
{
    if (node.layered && paintLayered(painter, node, store))
        return;
    if (node.content || (node.background.isValid() && node.background.alpha() > 0)
        || node.borderWidth > 0)
        store.clearIfPending(painter);
    painter.save();
    painter.setTransform(node.transform);
    painter.setOpacity(node.opacity);
    paintBackground(painter, node);
    painter.save();
    if (node.clips)
        painter.setClipPath(boundsPath(node), Qt::IntersectClip);
    paintContent(painter, node);
    for (const Node& child : node.children)
        paintNode(painter, child, store);
    painter.restore();
    paintBorder(painter, node);
    painter.restore();
}

void paintNodes(QPainter& painter, const std::vector<Node>& nodes, LayerStore& store)
{
    const double opacity = painter.opacity();
    for (const Node& node : nodes) {
        painter.setOpacity(opacity);
        paintNode(painter, node, store);
    }
    store.clearIfPending(painter); // nothing was drawn at all
}

QRectF deviceArea(const QPainter& painter)
{
    const QPaintDevice* device = painter.device();
    const double ratio = device ? device->devicePixelRatio() : 1.0;
    const QRectF whole =
        device ? QRectF(0, 0, device->width() / ratio, device->height() / ratio) : QRectF();
    if (!painter.hasClipping())
        return whole;
    const QRectF clip = painter.transform().mapRect(painter.clipBoundingRect());
    return whole.isNull() ? clip : clip & whole;
}

QSize pixelSizeFor(const View& view, double scale)
{
    const QSizeF size = view.bounds().size() * scale;
    return { std::max(1, int(std::ceil(size.width()))),
        std::max(1, int(std::ceil(size.height()))) };
}

// Bounds coordinates to the pixels of an image of `pixels`.
QTransform boundsToImage(const View& view, QSize pixels)
{
    const QRectF bounds = view.bounds();
    const double sx = bounds.width() > 0 ? pixels.width() / bounds.width() : 1.0;
    const double sy = bounds.height() > 0 ? pixels.height() / bounds.height() : 1.0;
    return QTransform::fromTranslate(-bounds.left(), -bounds.top()) * QTransform::fromScale(sx, sy);
}

void flatten(const std::vector<Node>& nodes, std::vector<ViewPaintRecord>& out)
{
    for (const Node& node : nodes) {
        ViewPaintRecord record;
        record.view = node.owner;
        record.version = node.version;
        record.transform = node.transform;
        record.opacity = node.opacity;
        record.bounds = node.bounds;
        record.background = node.background;
        record.cornerRadius = node.cornerRadius;
        record.borderWidth = node.borderWidth;
        record.borderColor = node.borderColor;
        record.clips = node.clips;
        record.children = node.children.size();
        record.extent = node.extent;
        out.push_back(std::move(record));
        flatten(node.children, out);
    }
}

// Where a drawing of `records` differs from the previous one: the old and the new extent of
// every view that draws differently. Nothing when it must be drawn whole (another size, views
// added, removed or reordered).
std::optional<QRegion> changedArea(const ViewComposite* previous,
    QSize size,
    bool excludeTransient,
    const std::vector<ViewPaintRecord>& records)
{
    if (!previous || previous->size != size || previous->excludeTransient != excludeTransient
        || previous->records.size() != records.size())
        return std::nullopt;
    const auto pixels = [](const QRectF& extent) {
        return extent.toAlignedRect().adjusted(-2, -2, 2, 2); // antialiased edges
    };
    QRegion area;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const ViewPaintRecord& before = previous->records[i];
        const ViewPaintRecord& now = records[i];
        if (!before.isSameView(now))
            return std::nullopt;
        if (!before.drawsTheSame(now)) {
            area += pixels(before.extent);
            area += pixels(now.extent);
        }
    }
    return area & QRect(QPoint(), size);
}

// Draws the previous image again where it changed.
QImage redrawChanged(
    ViewComposite& previous, const QRegion& area, const std::vector<Node>& nodes, LayerStore& store)
{
    // Taken, not shared: unless the caller still holds the last export, no pixel is copied.
    QImage image = std::move(previous.image);
    if (area.isEmpty())
        return image;
    QPainter painter(&image);
    painter.setRenderHints(kRenderHints);
    const auto redraw = [&](const QRect& rect) {
        painter.setClipRect(rect);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintNodes(painter, nodes, store);
    };
    if (area.rectCount() > 8) {
        redraw(area.boundingRect());
    } else {
        for (const QRect& rect : area)
            redraw(rect);
    }
    painter.end();
    return image;
}

QImage blankImage(QSize pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}
} // namespace

void ViewPainter::paint(QPainter& painter, const View& view) const
{
    paintArea(painter, view, deviceArea(painter));
}

void ViewPainter::paint(QPainter& painter, const View& view, const QRectF& area) const
{
    paintArea(painter, view, area);
}

void ViewPainter::paintArea(QPainter& painter, const View& view, const QRectF& area) const
{
    ViewSnapshot::Options options;
    options.excludeTransient = m_transient == Transient::Exclude;
    options.cull = area;
    options.opacity = painter.opacity();
    std::vector<Node> nodes;
    ViewSnapshot::capture(view, painter.transform(), options, nodes);
    ViewCacheStore store(m_caching == Caching::On);
    paintNodes(painter, nodes, store);
}

void ViewPainter::paintBounds(QPainter& painter, const View& view) const
{
    ViewSnapshot::Options options;
    options.excludeTransient = m_transient == Transient::Exclude;
    options.cull = deviceArea(painter);
    options.opacity = painter.opacity();
    const QPointF origin = view.bounds().topLeft();
    std::vector<Node> nodes;
    ViewSnapshot::captureBounds(view,
        QTransform::fromTranslate(-origin.x(), -origin.y()) * painter.transform(),
        options,
        nodes);
    ViewCacheStore store(m_caching == Caching::On);
    paintNodes(painter, nodes, store);
}

QImage ViewPainter::render(const View& view, double scale) const
{
    return render(view, pixelSizeFor(view, scale));
}

QImage ViewPainter::render(const View& view, QSize pixelSize) const
{
    QImage image = blankImage(pixelSize);
    QPainter painter(&image);
    painter.setRenderHints(kRenderHints);
    ViewSnapshot::Options options;
    options.excludeTransient = m_transient == Transient::Exclude;
    options.cull = QRectF(QPointF(), QSizeF(pixelSize));
    std::vector<Node> nodes;
    ViewSnapshot::captureBounds(view, boundsToImage(view, pixelSize), options, nodes);
    ViewCacheStore store(m_caching == Caching::On);
    paintNodes(painter, nodes, store);
    painter.end();
    return image;
}

void ViewPainter::renderAsync(const View& view,
    QSize pixelSize,
    QObject* context,
    std::function<void(const QImage& image)> done) const
{
    ViewSnapshot::Options options;
    options.excludeTransient = m_transient == Transient::Exclude;
    options.live = false;
    options.cull = QRectF(QPointF(), QSizeF(pixelSize));
    options.renderHints = int(kRenderHints);
    auto nodes = std::make_shared<std::vector<Node>>();
    ViewSnapshot::captureBounds(view, boundsToImage(view, pixelSize), options, *nodes);
    const bool keep = m_caching == Caching::On;
    auto records = std::make_shared<std::vector<ViewPaintRecord>>();
    flatten(*nodes, *records);
    std::shared_ptr<ViewComposite> previous =
        keep ? std::move(view.layerCache().composite) : nullptr;
    const std::optional<QRegion> area =
        changedArea(previous.get(), pixelSize, options.excludeTransient, *records);
    if (!area)
        previous.reset();
    const std::weak_ptr<const View> root = view.weak_from_this();
    const bool excludeTransient = options.excludeTransient;
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    MainQueue::background([nodes,
                              records,
                              previous,
                              area,
                              root,
                              pixelSize,
                              excludeTransient,
                              keep,
                              guard,
                              guarded,
                              done = std::move(done)] {
        auto store = std::make_shared<FrozenStore>();
        QImage image;
        if (previous) {
            image = redrawChanged(*previous, *area, *nodes, *store);
        } else {
            image = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied); // cleared by the pass
            store->clearPending = true;
            QPainter painter(&image);
            painter.setRenderHints(kRenderHints);
            paintNodes(painter, *nodes, *store);
        }
        MainQueue::async(
            [records, root, image, store, pixelSize, excludeTransient, keep, guard, guarded, done] {
                if (keep) {
                    for (const FrozenStore::Produced& produced : store->produced) {
                        const std::shared_ptr<const View> owner = produced.owner.lock();
                        if (owner && owner->contentVersion() == produced.layer.key.version)
                            owner->layerCache().store(produced.layer);
                    }
                    if (const std::shared_ptr<const View> tree = root.lock()) {
                        tree->layerCache().composite = std::make_shared<ViewComposite>(
                            ViewComposite { pixelSize, excludeTransient, *records, image });
                    }
                }
                if (done && (!guarded || guard))
                    done(image);
            });
    });
}
