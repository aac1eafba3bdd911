#include "platform/view/viewpainter.h"

#include "platform/mainqueue.h"
#include "platform/view/view.h"
#include "platform/view/viewsnapshot.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <cmath>
#include <memory>

namespace {
using Node = ViewSnapshot::Node;

// Larger drawings (a view scaled far up) are drawn directly instead of kept.
constexpr qint64 kMaxLayerPixels = 4096LL * 4096LL;

constexpr QPainter::RenderHints kRenderHints =
    QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing;

QPainterPath boundsPath(const Node& node)
{
    QPainterPath path;
    const double radius =
        std::min(node.cornerRadius, std::min(node.bounds.width(), node.bounds.height()) / 2.0);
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
    const double radius = std::max(0.0,
        std::min(node.cornerRadius, std::min(node.bounds.width(), node.bounds.height()) / 2.0)
            - inset);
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

// Where a node's layers come from and go to.
class LayerStore
{
public:
    virtual ~LayerStore() = default;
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
        return !node.prefetched.image.isNull() && node.prefetched.key == key ? &node.prefetched
                                                                             : nullptr;
    }
    void store(const Node& node, const ViewLayer& layer) override
    {
        produced.push_back({ node.owner, layer });
    }

    std::vector<Produced> produced;
};

ViewLayer drawLayer(const Node& node, const ViewLayerKey& key)
{
    // Drawn under the transform's linear part and translation fraction; the whole pixels of
    // the translation only place it.
    const QTransform normal(key.m11, key.m12, key.m21, key.m22, key.fractionX, key.fractionY);
    const QRectF box = normal.mapRect(node.bounds).adjusted(-1, -1, 1, 1); // antialiased edges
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
    paintContent(painter, node);
    paintBorder(painter, node);
    painter.end();
    return { key, image, pixels.topLeft() };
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
        if (drawn.image.isNull())
            return false;
        drawn.image.setDevicePixelRatio(ratio);
        store.store(node, drawn);
        found = &drawn;
    }
    const QPointF whole(std::floor(device.dx()), std::floor(device.dy()));
    painter.save();
    painter.resetTransform();
    painter.setOpacity(node.opacity);
    painter.drawImage((whole + QPointF(found->origin)) / ratio, found->image);
    painter.restore();
    return true;
}

void paintNode(QPainter& painter, const Node& node, LayerStore& store)
{
    if (node.layered && paintLayered(painter, node, store))
        return;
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
    const bool keepLayers = m_caching == Caching::On;
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    MainQueue::background([nodes, pixelSize, keepLayers, guard, guarded, done = std::move(done)] {
        QImage image = blankImage(pixelSize);
        auto store = std::make_shared<FrozenStore>();
        QPainter painter(&image);
        painter.setRenderHints(kRenderHints);
        paintNodes(painter, *nodes, *store);
        painter.end();
        MainQueue::async([nodes, image, store, keepLayers, guard, guarded, done] {
            if (keepLayers) {
                for (const FrozenStore::Produced& produced : store->produced) {
                    const std::shared_ptr<const View> owner = produced.owner.lock();
                    if (owner && owner->contentVersion() == produced.layer.key.version)
                        owner->layerCache().store(produced.layer);
                }
            }
            if (done && (!guarded || guard))
                done(image);
        });
    });
}
