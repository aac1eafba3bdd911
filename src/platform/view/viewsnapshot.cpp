/*
 * Flattens a view tree into snapshot nodes, each holding its accumulated transform, opacity,
 * painted extent and drawing state. capture starts from the view's place in its superview,
 * captureBounds from a transform the caller gives. Live nodes point at their views and paint them
 * directly; detached ones copy content snapshots and, for layered nodes, pick up a matching cached
 * layer by layerKey. A node's children fill its own list before it is appended.
 */
#include "platform/view/viewsnapshot.h"

#include "platform/view/view.h"

namespace {
void captureNode(const View& view,
    const QTransform& transform,
    double parentOpacity,
    const ViewSnapshot::Options& options,
    std::vector<ViewSnapshot::Node>& out)
{
    // A hidden or fully transparent view is dropped with its whole subtree.
    if (view.isHidden() || view.alpha() <= 0.0)
        return;
    if (view.isTransient() && options.excludeTransient)
        return;
    const QRectF extent = transform.mapRect(view.paintedRect());
    // A null cull rect turns culling off; a culled view also drops its subviews.
    if (!options.cull.isNull() && !extent.intersects(options.cull))
        return;
    ViewSnapshot::Node node;
    node.transform = transform;
    node.extent = extent;
    // Opacity multiplies down the tree: a parent at 0.5 and alpha 0.4 give 0.2.
    node.opacity = parentOpacity * view.alpha();
    node.bounds = view.bounds();
    node.background = view.backgroundColor();
    node.cornerRadius = view.cornerRadius();
    node.borderWidth = view.borderWidth();
    node.borderColor = view.borderColor();
    node.clips = view.clipsToBounds();
    node.layered = view.cachesDrawing() && view.subviews().empty();
    node.opaque = node.layered && view.drawsOpaqueBounds();
    if (node.layered)
        node.picture = view.drawnPicture();
    node.version = view.contentVersion();
    if (options.live) {
        node.view = &view;
        // Holds the view by reference, so the view must outlive the node.
        node.content = [&view](QPainter& painter) {
            view.paint(painter);
        };
    } else {
        node.content = view.contentSnapshot();
        node.owner = view.weak_from_this();
        if (node.layered) {
            const double ratio = options.devicePixelRatio;
            // With ratio 2, a unit-scale transform becomes a 2x device transform.
            const QTransform device = transform * QTransform::fromScale(ratio, ratio);
            const ViewLayerKey key = ViewSnapshot::layerKey(node, device, options.renderHints);
            if (const ViewLayer* layer = view.layerCache().find(key))
                node.prefetched = *layer;
        }
    }
    for (const auto& child : view.subviews())
        captureNode(*child,
            child->transformToSuperview() * transform,
            node.opacity,
            options,
            node.children);
    out.push_back(std::move(node));
}
} // namespace

void ViewSnapshot::capture(
    const View& view, const QTransform& base, const Options& options, std::vector<Node>& out)
{
    captureNode(view, view.transformToSuperview() * base, options.opacity, options, out);
}

void ViewSnapshot::captureBounds(
    const View& view, const QTransform& transform, const Options& options, std::vector<Node>& out)
{
    captureNode(view, transform, options.opacity, options, out);
}

ViewLayerKey ViewSnapshot::layerKey(const Node& node, const QTransform& device, int renderHints)
{
    ViewLayerKey key;
    key.version = node.version;
    key.bounds = node.bounds;
    // Only the linear part is keyed, not the translation, so a moved view still finds its layer.
    key.m11 = device.m11();
    key.m12 = device.m12();
    key.m21 = device.m21();
    key.m22 = device.m22();
    key.hints = renderHints;
    return key;
}
