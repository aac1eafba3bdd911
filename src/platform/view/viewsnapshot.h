#pragma once

#include "platform/view/view.h"
#include "platform/view/viewlayercache.h"

#include <QColor>
#include <QRectF>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What the painter draws of a view tree, taken on the main thread: per view its transform to
// the painter, its accumulated opacity, its look and its content. A live snapshot draws the
// content through the views themselves and so is used at once on the main thread; a frozen one
// holds copies only and may be drawn on any thread while the views change or go.
struct ViewSnapshot
{
    struct Node
    {
        QTransform transform; // bounds coordinates to the painter's coordinates
        QRectF extent; // where the view and its subviews may draw, in painter coordinates
        double opacity = 1.0;
        QRectF bounds;
        QColor background;
        double cornerRadius = 0.0;
        double borderWidth = 0.0;
        QColor borderColor;
        bool clips = false;
        // Drawn through a cached layer of the view's own drawing (views without subviews).
        bool layered = false;
        // Its content covers its bounds with opaque pixels.
        bool opaque = false;
        // Its content is this one picture and nothing else (layered views only).
        std::optional<View::DrawnPicture> picture;
        quint64 version = 0;
        std::function<void(QPainter&)> content;
        const View* view = nullptr; // live snapshots only
        std::weak_ptr<const View> owner; // frozen snapshots: where new layers go back to
        ViewLayer prefetched; // frozen snapshots: the view's cached layer for this drawing
        std::vector<Node> children;
    };

    struct Options
    {
        bool excludeTransient = false;
        bool live = true;
        // Views whose painted rect misses this rectangle (painter coordinates) are left out;
        // a null rectangle keeps them all.
        QRectF cull;
        // The painter's own opacity, which every view's opacity multiplies.
        double opacity = 1.0;
        // For the keys of frozen layers: the device pixel ratio and the render hints drawn with.
        double devicePixelRatio = 1.0;
        int renderHints = 0;
    };

    // The view as it sits in its superview under `base` (the painter's transform).
    static void capture(
        const View& view, const QTransform& base, const Options& options, std::vector<Node>& out);
    // The view in its own bounds coordinates: `transform` replaces its centre and transform.
    static void captureBounds(const View& view,
        const QTransform& transform,
        const Options& options,
        std::vector<Node>& out);

    // The key of a node's layer drawn under `device` (bounds to device pixels).
    [[nodiscard]] static ViewLayerKey layerKey(
        const Node& node, const QTransform& device, int renderHints);
};
