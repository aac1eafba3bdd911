#include "platform/view/viewpainter.h"

#include "platform/jobqueue.h"
#include "platform/view/renderbuffers.h"
#include "platform/view/view.h"
#include "platform/view/viewsnapshot.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace {
using Node = ViewSnapshot::Node;

// Larger drawings (a view scaled far up) are drawn directly instead of kept.
constexpr qint64 kMaxLayerPixels = 4096LL * 4096LL;

// Scratch space larger than this is not kept between passes.
constexpr qint64 kMaxScratchPixels = 2048LL * 2048LL;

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

// The clip in force during a pass, in device pixels, as the pass sets it: none, one upright
// rectangle, or a shape no rectangle describes (rounded, turned, or the caller's own). Kept by
// the pass itself: asking the painter for its clip as a region costs milliseconds under a turn.
class PassClip
{
public:
    [[nodiscard]] static PassClip rectangle(const QRectF& rect)
    {
        PassClip clip;
        clip.m_clipped = true;
        clip.m_rect = rect;
        return clip;
    }
    [[nodiscard]] static PassClip shape()
    {
        PassClip clip;
        clip.m_clipped = true;
        return clip;
    }
    // Narrowed by a view's bounds under `transform`, rounded by `radius`.
    void narrow(const QRectF& bounds, const QTransform& transform, double radius)
    {
        if (radius > 0.0 || transform.type() > QTransform::TxScale)
            m_rect.reset();
        else if (!m_clipped || m_rect)
            m_rect = m_clipped ? *m_rect & transform.mapRect(bounds) : transform.mapRect(bounds);
        m_clipped = true;
    }
    // Whether every one of `pixels` gets through whole.
    [[nodiscard]] bool holds(const QRect& pixels) const
    {
        if (!m_clipped)
            return true;
        if (!m_rect)
            return false;
        constexpr double kTolerance = 1e-6;
        const QRect inner(QPoint(int(std::ceil(m_rect->left() - kTolerance)),
                              int(std::ceil(m_rect->top() - kTolerance))),
            QPoint(int(std::floor(m_rect->right() + kTolerance)) - 1,
                int(std::floor(m_rect->bottom() + kTolerance)) - 1));
        return inner.contains(pixels);
    }

private:
    bool m_clipped = false;
    std::optional<QRectF> m_rect;
};

// Where a node's layers come from and go to, and the state of one pass over the nodes.
class LayerStore
{
public:
    virtual ~LayerStore() = default;
    // The target is not cleared yet: it is, just before anything is drawn, unless the first
    // thing drawn is an opaque layer over all of it (a canvas's background photo).
    bool clearPending = false;
    // Views whose drawing misses this area (painter coordinates) are left out; a null area
    // keeps them all.
    QRectF area;
    PassClip clip;
    [[nodiscard]] bool misses(const Node& node) const
    {
        // Antialiased edges reach into the pixel beside.
        return !area.isNull() && !node.extent.adjusted(-1, -1, 1, 1).intersects(area);
    }
    // Whether opaque pixels drawn over `drawn` (device pixels) replace every pixel the pass
    // leaves behind: all of the target (or the area) lies inside the drawing and inside one
    // rectangle of clip. Outside a rounded or turned clip, pixels would keep what the target's
    // memory held before.
    [[nodiscard]] bool covers(const QPainter& painter, const QRectF& drawn) const
    {
        const QRect target(0, 0, painter.device()->width(), painter.device()->height());
        const QRect needed = area.isNull() ? target : area.toAlignedRect() & target;
        return drawn.contains(QRectF(needed)) && clip.holds(needed);
    }
    void clearIfPending(QPainter& painter)
    {
        if (!clearPending)
            return;
        clearPending = false;
        painter.save();
        painter.resetTransform();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (area.isNull()) {
            painter.setClipping(false);
            painter.fillRect(QRect(0, 0, painter.device()->width(), painter.device()->height()),
                Qt::transparent);
        } else {
            painter.fillRect(area, Qt::transparent);
        }
        painter.restore();
    }
    [[nodiscard]] virtual const ViewLayer* find(const Node& node, const ViewLayerKey& key) = 0;
    // Whether drawn layers are kept (store() is called); otherwise each is drawn in scratch
    // space, put on the target and forgotten.
    [[nodiscard]] virtual bool keeps() const = 0;
    // Whether a layer over `pixels` (of the target) drawn whole would still be kept when keeps()
    // is false.
    [[nodiscard]] virtual bool wouldKeep(const QRect& pixels) const
    {
        Q_UNUSED(pixels);
        return false;
    }
    virtual void store(const Node& node, const ViewLayer& layer) = 0;

    // Scratch space for layers that are not kept: one buffer for the whole pass, so that no
    // layer costs a fresh allocation (and the kernel's page faults on it).
    // The buffer stays with the thread for its next pass; when the thread ends its memory goes
    // back to the render buffers for the next one. A layer larger than most gets space of its
    // own.
    static QImage scratch(QSize size)
    {
        if (qint64(size.width()) * size.height() > kMaxScratchPixels) {
            QImage own = RenderBuffers::shared().image(size, QImage::Format_ARGB32_Premultiplied);
            own.fill(Qt::transparent);
            return own;
        }
        reserveScratch(size);
        QImage& buffer = scratchBuffer();
        uchar* const bits = buffer.bits();
        const qsizetype stride = buffer.bytesPerLine();
        const std::size_t rowBytes = std::size_t(size.width()) * sizeof(QRgb);
        for (int y = 0; y < size.height(); ++y)
            std::memset(bits + y * stride, 0, rowBytes);
        return QImage(
            bits, size.width(), size.height(), stride, QImage::Format_ARGB32_Premultiplied);
    }
    // Makes the scratch space hold a layer of `size` (and every one it held before), in one
    // allocation for the pass where the pass says beforehand what it needs.
    static void reserveScratch(QSize size)
    {
        QImage& buffer = scratchBuffer();
        const bool fits = buffer.width() >= size.width() && buffer.height() >= size.height();
        if (fits || qint64(size.width()) * size.height() > kMaxScratchPixels)
            return;
        const QSize grown(
            std::max(size.width(), buffer.width()), std::max(size.height(), buffer.height()));
        const bool tooLarge = qint64(grown.width()) * grown.height() > kMaxScratchPixels;
        buffer = QImage(); // its memory can serve the larger one
        buffer = RenderBuffers::shared().image(
            tooLarge ? size : grown, QImage::Format_ARGB32_Premultiplied);
    }

    // The scratch space as it is, held by this thread; null before anything reserved it.
    static QImage reservedScratch()
    {
        QImage& buffer = scratchBuffer();
        return buffer.isNull() ? QImage()
                               : QImage(buffer.bits(),
                                   buffer.width(),
                                   buffer.height(),
                                   buffer.bytesPerLine(),
                                   buffer.format());
    }

private:
    static QImage& scratchBuffer()
    {
        thread_local QImage buffer;
        return buffer;
    }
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
    bool keeps() const override { return m_enabled; }
    void store(const Node& node, const ViewLayer& layer) override
    {
        if (m_enabled && node.view)
            node.view->layerCache().store(layer);
    }

private:
    bool m_enabled;
};

// Layers of a frozen snapshot: the ones its views already had for this drawing. A first drawing
// keeps none of its own: kept for every view they would hold several times the image's memory.
// A later one, which draws only where views changed, draws whole and keeps the layers it needs
// (the moved view and those it overlaps for a good part, which the next export most often needs
// again), each once, while they fit `budget`; they are handed back to their views on the main
// thread.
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
        if (node.prefetched.valid && node.prefetched.key == key)
            return &node.prefetched;
        // Drawn whole for an earlier box of this pass: drawn and kept once.
        for (const Produced& made : produced) {
            if (made.layer.key == key && !made.owner.owner_before(node.owner)
                && !node.owner.owner_before(made.owner))
                return &made.layer;
        }
        return nullptr;
    }
    bool keeps() const override { return false; }
    // Within the budget, no larger than a quarter of the image (a view behind everything would
    // take it all), and when the drawing draws an eighth of it or more again: a large view that
    // the changes only touch is drawn there alone each time instead.
    bool wouldKeep(const QRect& pixels) const override
    {
        const qint64 whole = qint64(pixels.width()) * pixels.height();
        if (whole * 4 > budget || whole * 4 > imagePixels)
            return false;
        qint64 inside = 0;
        for (const QRect& rect : redrawn) {
            const QRect part = rect & pixels;
            inside += qint64(part.width()) * part.height();
        }
        return inside * 8 >= whole;
    }
    void store(const Node& node, const ViewLayer& layer) override
    {
        const qint64 bytes = layer.image.sizeInBytes();
        if (bytes > budget)
            return;
        budget -= bytes;
        produced.push_back({ node.owner, layer });
    }

    qint64 budget = 0;
    qint64 imagePixels = 0;
    QRegion redrawn; // what the drawing draws again
    std::vector<Produced> produced;
};

// The layer cut to the pixels it covers; an opaque one is marked as such (its pixels are
// those of an opaque image already), which lets Qt copy it instead of blending.
ViewLayer tightened(ViewLayer layer)
{
    const QImage& image = layer.image;
    const int width = image.width();
    const int height = image.height();
    // Rows and columns holding any pixel, found from both ends of each row.
    int left = width, right = -1, top = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        int first = 0;
        while (first < width && qAlpha(line[first]) == 0)
            ++first;
        if (first == width)
            continue;
        int last = width - 1;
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

// A layer is drawn under the transform's linear part; the translation, rounded to whole
// pixels, only places it.
QTransform linearPart(const ViewLayerKey& key)
{
    return QTransform(key.m11, key.m12, key.m21, key.m22, 0.0, 0.0);
}

// The device pixels of a layer, relative to its rounded translation.
QRect layerPixels(const Node& node, const ViewLayerKey& key)
{
    const QTransform normal = linearPart(key);
    const QRectF exact = normal.mapRect(node.bounds);
    const auto whole = [](double value) {
        return std::abs(value - std::round(value)) < 1e-6;
    };
    // Edges between pixels bleed into none; others are antialiased into the pixel beside.
    const bool aligned = normal.type() <= QTransform::TxScale && whole(exact.left())
        && whole(exact.top()) && whole(exact.right()) && whole(exact.bottom());
    const double margin = aligned ? 0.0 : 1.0;
    const QRectF box = exact.adjusted(-margin, -margin, margin, margin);
    return QRect(QPoint(int(std::floor(box.left())), int(std::floor(box.top()))),
        QPoint(int(std::ceil(box.right())) - 1, int(std::ceil(box.bottom())) - 1));
}

bool isKeepable(const QRect& pixels)
{
    return !pixels.isEmpty() && qint64(pixels.width()) * pixels.height() <= kMaxLayerPixels;
}

// A view's own drawing: background, content (clipped when it clips) and border.
void paintOwnDrawing(QPainter& painter, const Node& node)
{
    paintBackground(painter, node);
    painter.save();
    if (node.clips)
        painter.setClipPath(boundsPath(node), Qt::IntersectClip);
    paintContent(painter, node);
    painter.restore();
    paintBorder(painter, node);
}

// Draws the layer of `pixels` into `image`, a transparent image of that size.
void paintLayerInto(QImage& image, const Node& node, const ViewLayerKey& key, const QRect& pixels)
{
    QPainter painter(&image);
    painter.setRenderHints(QPainter::RenderHints(key.hints));
    painter.setTransform(
        linearPart(key) * QTransform::fromTranslate(-pixels.left(), -pixels.top()));
    paintOwnDrawing(painter, node);
}

ViewLayer drawLayer(const Node& node, const ViewLayerKey& key)
{
    const QRect pixels = layerPixels(node, key);
    if (!isKeepable(pixels))
        return {};
    QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    paintLayerInto(image, node, key, pixels);
    return tightened({ key, std::move(image), pixels.topLeft(), true });
}

// The layer drawn in the store's scratch space, to be put on the target at once. Cut and
// marked opaque as a kept one would be only where that changes the pixels: under an opacity
// below 1, an opaque layer blends by another rule.
// When the pass redraws only an area, only the part of the layer inside it is drawn.
ViewLayer drawScratchLayer(
    const Node& node, const ViewLayerKey& key, LayerStore& store, QPoint placed, bool& ownImage)
{
    if (node.opacity < 1.0)
        return drawLayer(node, key);
    QRect pixels = layerPixels(node, key);
    if (!isKeepable(pixels))
        return {};
    const QRect area = store.area.toAlignedRect().translated(-placed);
    if (store.wouldKeep(pixels.translated(placed)))
        return drawLayer(node, key); // whole, in its own image, to be kept
    if (!store.area.isNull())
        pixels &= area;
    if (pixels.isEmpty())
        return { key, QImage(), QPoint(), true };
    ownImage = false; // the scratch space is drawn over by the next layer
    QImage image = LayerStore::scratch(pixels.size());
    paintLayerInto(image, node, key, pixels);
    return { key, std::move(image), pixels.topLeft(), true };
}

// Puts a layer's pixels at `topLeft` (device pixels) on a painter without a transform.
// Qt hands the blending of more than about a hundred rows to its pool threads; for the many
// small blends of a canvas that hand-off costs more than it saves, so the layer goes in bands
// of fewer rows, and only the rows inside the clip.
void compositeLayer(
    QPainter& painter, const QImage& layer, QPoint topLeft, double ratio, LayerStore& store)
{
    const bool coversTarget = layer.format() == QImage::Format_RGB32 && painter.opacity() >= 1.0
        && store.covers(painter, QRectF(QRect(topLeft, layer.size())));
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

// Where a node is drawn straight into a target of `target` pixels (no layers kept, a device
// pixel ratio of 1), under its device transform: nothing when it goes through a layer.
std::optional<QTransform> straightPlacement(
    const Node& node, const QTransform& device, QSize target)
{
    if (!node.opaque || node.opacity < 1.0 || cornerRadius(node) > 0.0
        || device.type() > QTransform::TxScale)
        return std::nullopt;
    const QTransform placed = QTransform::fromScale(device.m11(), device.m22())
        * QTransform::fromTranslate(qRound(device.dx()), qRound(device.dy()));
    if (!placed.mapRect(node.bounds).contains(QRectF(QRect(QPoint(), target))))
        return std::nullopt;
    return placed;
}

// An opaque picture over the whole target (a canvas's background photo) whose layer would be
// put there unchanged: drawn straight into the target, where its layer's pixels would land,
// instead of into a layer of the target's size first.
bool paintStraight(QPainter& painter, const Node& node, const QTransform& device, LayerStore& store)
{
    if (store.keeps() || painter.device()->devicePixelRatio() != 1.0)
        return false;
    const QSize target(painter.device()->width(), painter.device()->height());
    const std::optional<QTransform> placed = straightPlacement(node, device, target);
    if (!placed)
        return false;
    if (store.clearPending && store.covers(painter, placed->mapRect(node.bounds)))
        store.clearPending = false; // every pixel is about to be replaced
    store.clearIfPending(painter);
    painter.save();
    painter.setTransform(*placed);
    painter.setOpacity(1.0);
    paintOwnDrawing(painter, node);
    painter.restore();
    return true;
}

bool hasBackground(const Node& node)
{
    return node.background.isValid() && node.background.alpha() > 0;
}

bool hasBorder(const Node& node)
{
    return node.borderWidth > 0.0 && node.borderColor.isValid() && node.borderColor.alpha() > 0;
}

bool onWholePixels(const QRectF& rect)
{
    const auto whole = [](double value) {
        return std::abs(value - std::round(value)) < 1e-6;
    };
    return whole(rect.left()) && whole(rect.top()) && whole(rect.right()) && whole(rect.bottom());
}

// A view whose drawing is one picture (a photo, a sticker) that its layer would only carry to
// the target is drawn in place instead: into the target's own pixels where the layer would
// land, under the layer's own transform, so that every pixel is sampled and covered exactly as
// in the layer. A see-through picture then blends onto the target as its layer would. An
// opaque one is copied where it covers a pixel whole but mixed by another rule where it covers
// part of one, so it goes in place only when it covers whole pixels: upright, edges between
// pixels. The pixels of its layer (cut to `area` as the layer would be, relative to where it
// is placed) when it goes in place into a target of `target` pixels under `clip`.
std::optional<QRect> inPlacePixels(const Node& node,
    const ViewLayerKey& key,
    QPoint placed,
    QSize target,
    const QRectF& area,
    const PassClip& clip)
{
    if (!node.picture || node.opacity < 1.0 || node.clips || hasBackground(node) || hasBorder(node)
        || !node.bounds.contains(node.picture->rect))
        return std::nullopt;
    const QTransform linear = linearPart(key);
    if (!node.picture->seeThrough
        && (linear.type() > QTransform::TxScale
            || !onWholePixels(linear.mapRect(node.picture->rect).translated(placed))))
        return std::nullopt;
    QRect pixels = layerPixels(node, key);
    if (!isKeepable(pixels))
        return std::nullopt;
    if (!area.isNull())
        pixels &= area.toAlignedRect().translated(-placed);
    const QRect landing = pixels.translated(placed);
    if (!pixels.isEmpty() && (!QRect(QPoint(), target).contains(landing) || !clip.holds(landing)))
        return std::nullopt;
    return pixels;
}

bool paintPictureInPlace(
    QPainter& painter, const Node& node, const ViewLayerKey& key, QPoint placed, LayerStore& store)
{
    auto* target = dynamic_cast<QImage*>(painter.device());
    if (store.keeps() || !target || target->format() != QImage::Format_ARGB32_Premultiplied
        || target->devicePixelRatio() != 1.0)
        return false;
    const std::optional<QRect> pixels =
        inPlacePixels(node, key, placed, target->size(), store.area, store.clip);
    if (!pixels || store.wouldKeep(layerPixels(node, key).translated(placed)))
        return false; // through a layer, or kept as one for the next export
    if (pixels->isEmpty())
        return true;
    store.clearIfPending(painter);
    const QRect landing = pixels->translated(placed);
    const qsizetype stride = target->bytesPerLine();
    QImage inPlace(target->bits() + landing.y() * stride + qsizetype(landing.x()) * 4,
        landing.width(),
        landing.height(),
        stride,
        QImage::Format_ARGB32_Premultiplied);
    QPainter picture(&inPlace);
    picture.setRenderHints(QPainter::RenderHints(key.hints));
    picture.setTransform(
        linearPart(key) * QTransform::fromTranslate(-pixels->left(), -pixels->top()));
    paintContent(picture, node);
    return true;
}

bool paintLayered(QPainter& painter, const Node& node, LayerStore& store)
{
    const double ratio = painter.device()->devicePixelRatio();
    const QTransform device = node.transform * QTransform::fromScale(ratio, ratio);
    if (device.type() == QTransform::TxProject)
        return false;
    const ViewLayerKey key = ViewSnapshot::layerKey(node, device, int(painter.renderHints()));
    const ViewLayer* found = store.find(node, key);
    if (!found && paintStraight(painter, node, device, store))
        return true;
    const QPoint whole(qRound(device.dx()), qRound(device.dy()));
    if (!found && paintPictureInPlace(painter, node, key, whole, store))
        return true;
    ViewLayer drawn;
    if (!found) {
        bool ownImage = true;
        drawn = store.keeps() ? drawLayer(node, key)
                              : drawScratchLayer(node, key, store, whole, ownImage);
        if (!drawn.valid)
            return false; // too large to keep: drawn directly
        if (!drawn.image.isNull())
            drawn.image.setDevicePixelRatio(ratio);
        if (ownImage)
            store.store(node, drawn);
        found = &drawn;
    }
    if (found->image.isNull())
        return true;
    painter.save();
    painter.resetTransform();
    painter.setOpacity(node.opacity);
    compositeLayer(painter, found->image, whole + found->origin, ratio, store);
    painter.restore();
    return true;
}

void paintNode(QPainter& painter, const Node& node, LayerStore& store)
{
    if (store.misses(node))
        return;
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
    const PassClip outer = store.clip;
    if (node.clips) {
        painter.setClipPath(boundsPath(node), Qt::IntersectClip);
        store.clip.narrow(node.bounds, node.transform, cornerRadius(node));
    }
    paintContent(painter, node);
    for (const Node& child : node.children)
        paintNode(painter, child, store);
    store.clip = outer;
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

// The scratch space a drawing of `nodes` into a target of `target` pixels needs for its layers
// that are neither kept nor drawn straight or in place: the widest and the tallest of them.
void gatherScratchSize(
    const std::vector<Node>& nodes, QSize target, const PassClip& clip, QSize& size)
{
    for (const Node& node : nodes) {
        PassClip inner = clip;
        if (node.clips)
            inner.narrow(node.bounds, node.transform, cornerRadius(node));
        gatherScratchSize(node.children, target, inner, size);
        if (!node.layered || node.opacity < 1.0 || node.transform.type() == QTransform::TxProject
            || straightPlacement(node, node.transform, target))
            continue;
        const ViewLayerKey key = ViewSnapshot::layerKey(node, node.transform, 0);
        const QPoint placed(qRound(node.transform.dx()), qRound(node.transform.dy()));
        if (inPlacePixels(node, key, placed, target, QRectF(), clip))
            continue;
        const QRect pixels = layerPixels(node, key);
        if (isKeepable(pixels))
            size = size.expandedTo(pixels.size());
    }
}

QSize scratchSizeFor(const std::vector<Node>& nodes, QSize target)
{
    QSize size(0, 0);
    gatherScratchSize(nodes, target, PassClip(), size);
    return size;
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
        store.area = QRectF(rect);
        store.clip = PassClip::rectangle(QRectF(rect));
        store.clearPending = true; // cleared by the pass, unless an opaque background covers it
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

// One drawing of a tree into an image, the same whether it is drawn at once or on a pooled
// thread: the tree is copied on the main thread (prepare), drawn on any thread (draw), and the
// image kept with the tree's root on the main thread (keep), for the next drawing to start from.
struct RenderJob
{
    std::vector<Node> nodes;
    std::vector<ViewPaintRecord> records;
    std::shared_ptr<ViewComposite> previous; // the last drawing, when only parts changed
    QRegion changed;
    std::weak_ptr<const View> root;
    QSize pixelSize;
    bool excludeTransient = false;
    bool keep = false;
    qint64 layerBudget = 0; // for the layers a later drawing keeps
    std::vector<FrozenStore::Produced> produced;
};

qint64 prefetchedBytes(const std::vector<Node>& nodes)
{
    qint64 bytes = 0;
    for (const Node& node : nodes)
        bytes += node.prefetched.image.sizeInBytes() + prefetchedBytes(node.children);
    return bytes;
}

std::shared_ptr<RenderJob> prepareRender(
    const View& view, QSize pixelSize, bool excludeTransient, bool keep)
{
    auto job = std::make_shared<RenderJob>();
    ViewSnapshot::Options options;
    options.excludeTransient = excludeTransient;
    options.live = false;
    options.cull = QRectF(QPointF(), QSizeF(pixelSize));
    options.renderHints = int(kRenderHints);
    ViewSnapshot::captureBounds(view, boundsToImage(view, pixelSize), options, job->nodes);
    flatten(job->nodes, job->records);
    job->root = view.weak_from_this();
    job->pixelSize = pixelSize;
    job->excludeTransient = excludeTransient;
    job->keep = keep;
    if (keep) {
        std::shared_ptr<ViewComposite> previous = std::move(view.layerCache().composite);
        if (const std::optional<QRegion> area =
                changedArea(previous.get(), pixelSize, excludeTransient, job->records)) {
            job->previous = std::move(previous);
            job->changed = *area;
            // Layers of this scale are kept up to the image's own memory: enough for those that
            // one moved element meets on a full canvas, and the image and its layers together
            // stay within twice the image.
            const qint64 imageBytes = qint64(pixelSize.width()) * pixelSize.height() * 4;
            job->layerBudget = imageBytes - prefetchedBytes(job->nodes);
        }
    }
    return job;
}

QImage drawRender(RenderJob& job)
{
    FrozenStore store;
    LayerStore::reserveScratch(scratchSizeFor(job.nodes, job.pixelSize));
    if (job.previous) {
        store.budget = job.layerBudget;
        store.redrawn = job.changed;
        store.imagePixels = qint64(job.pixelSize.width()) * job.pixelSize.height();
        QImage image = redrawChanged(*job.previous, job.changed, job.nodes, store);
        job.produced = std::move(store.produced);
        return image;
    }
    // Memory an earlier picture may have held, not cleared here: the pass clears it unless its
    // first drawing covers every pixel.
    QImage image =
        RenderBuffers::shared().image(job.pixelSize, QImage::Format_ARGB32_Premultiplied);
    store.clearPending = true;
    QPainter painter(&image);
    painter.setRenderHints(kRenderHints);
    paintNodes(painter, job.nodes, store);
    painter.end();
    return image;
}

void keepRender(RenderJob& job, const QImage& image)
{
    if (!job.keep)
        return;
    for (FrozenStore::Produced& produced : job.produced) {
        const std::shared_ptr<const View> owner = produced.owner.lock();
        if (owner && owner->contentVersion() == produced.layer.key.version)
            owner->layerCache().store(std::move(produced.layer));
    }
    job.produced.clear();
    if (const std::shared_ptr<const View> tree = job.root.lock()) {
        tree->layerCache().composite = std::make_shared<ViewComposite>(
            ViewComposite { job.pixelSize, job.excludeTransient, std::move(job.records), image });
    }
}

// The memory a render writes first is backed by the system page by page, each at a cost many
// times that of the writing; readying the worker writes a byte of every page in steps of this
// much, so that a save or an export asked meanwhile waits for no longer than one step.
constexpr qsizetype kReadyStepBytes = qsizetype(2) << 20;
constexpr qsizetype kPageBytes = 4096;
// Memory is readied for targets up to a 4096 x 4096 canvas: an export that may never be asked
// for holds no more than that from the opening on. A larger one backs its own when drawn.
constexpr qint64 kMaxReadiedTargetPixels = 4096LL * 4096LL;

// Rows `from` to `to` (exclusive) of `image`'s memory backed: a byte of every page written.
// What the rows held is lost: the memory is a render's, which covers or clears it.
void backRows(QImage& image, int from, int to)
{
    if (image.isNull() || from >= to)
        return;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    const qsizetype end = qsizetype(to) * stride;
    for (qsizetype at = qsizetype(from) * stride; at < end; at += kPageBytes)
        bits[at] = 0;
    bits[end - 1] = 0;
}

int rowsPerStep(qsizetype bytesPerLine)
{
    return int(std::max<qsizetype>(1, kReadyStepBytes / std::max<qsizetype>(1, bytesPerLine)));
}

// Layers that draw nothing at all (a picture still loading) need no scratch space.
bool drawsNothing(const Node& node)
{
    return node.layered && !node.content && !hasBackground(node) && !hasBorder(node);
}

void dropBlankLayers(std::vector<Node>& nodes)
{
    std::erase_if(nodes, drawsNothing);
    for (Node& node : nodes)
        dropBlankLayers(node.children);
}

// What readying the worker for a render of a tree draws: the views' own drawings other than
// pictures (texts above all), each into a single pixel under its device transform, which loads
// the fonts and sizes the render will draw with and leaves them with the worker.
void gatherOwnDrawings(const std::vector<Node>& nodes, std::vector<const Node*>& out)
{
    for (const Node& node : nodes) {
        if (node.content && !node.picture)
            out.push_back(&node);
        gatherOwnDrawings(node.children, out);
    }
}

void drawIntoOnePixel(const Node& node)
{
    QImage pixel(1, 1, QImage::Format_ARGB32_Premultiplied);
    pixel.fill(Qt::transparent);
    QPainter painter(&pixel);
    painter.setRenderHints(kRenderHints);
    const ViewLayerKey key = ViewSnapshot::layerKey(node, node.transform, int(kRenderHints));
    painter.setTransform(linearPart(key));
    paintContent(painter, node);
}

// What readying the worker for a render of a tree into `pixelSize` works from; its steps share
// it.
struct ReadyJob
{
    std::vector<Node> nodes;
    QSize pixelSize;
    QSize scratch;
    const uchar* target = nullptr; // the memory the target's steps back
    bool targetTaken = false; // by a render between two steps: the rest is left alone
    // Set once a render of the tree was asked: it backs its memory and loads its fonts itself.
    std::shared_ptr<std::atomic<bool>> outrun = std::make_shared<std::atomic<bool>>(false);

    [[nodiscard]] bool needless() const { return outrun->load(); }
};

// The steps of readying the worker, in their order.
std::vector<std::function<void()>> readySteps(const std::shared_ptr<ReadyJob>& job)
{
    std::vector<std::function<void()>> steps;
    // The scratch space first: it is reserved before the target in a render as well.
    steps.push_back([job] {
        if (!job->needless())
            LayerStore::reserveScratch(job->scratch);
    });
    const int scratchRows = rowsPerStep(qsizetype(job->scratch.width()) * 4);
    for (int row = 0; row < job->scratch.height(); row += scratchRows) {
        steps.push_back([job, row, scratchRows] {
            if (job->needless())
                return;
            QImage space = LayerStore::reservedScratch();
            backRows(space, row, std::min(row + scratchRows, space.height()));
        });
    }
    // The target's memory, given back to the render buffers after each step for the render to
    // take.
    const int targetRows = rowsPerStep(qsizetype(job->pixelSize.width()) * 4);
    const bool readiesTarget =
        qint64(job->pixelSize.width()) * job->pixelSize.height() <= kMaxReadiedTargetPixels;
    for (int row = 0; readiesTarget && row < job->pixelSize.height(); row += targetRows) {
        steps.push_back([job, row, targetRows] {
            if (job->needless() || job->targetTaken)
                return;
            QImage target =
                RenderBuffers::shared().image(job->pixelSize, QImage::Format_ARGB32_Premultiplied);
            if (job->target && target.constBits() != job->target) {
                job->targetTaken = true;
                return;
            }
            job->target = target.constBits();
            backRows(target, row, std::min(row + targetRows, target.height()));
        });
    }
    std::vector<const Node*> drawings;
    gatherOwnDrawings(job->nodes, drawings);
    for (const Node* node : drawings) {
        steps.push_back([job, node] {
            if (!job->needless())
                drawIntoOnePixel(*node);
        });
    }
    steps.push_back([job] { job->nodes.clear(); }); // the copied pictures go with the last step
    return steps;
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
    if (painter.hasClipping())
        store.clip = PassClip::shape();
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
    if (painter.hasClipping())
        store.clip = PassClip::shape();
    paintNodes(painter, nodes, store);
}

QImage ViewPainter::render(const View& view, double scale) const
{
    return render(view, pixelSizeFor(view, scale));
}

QImage ViewPainter::render(const View& view, QSize pixelSize) const
{
    const std::shared_ptr<RenderJob> job =
        prepareRender(view, pixelSize, m_transient == Transient::Exclude, m_caching == Caching::On);
    QImage image = drawRender(*job);
    keepRender(*job, image);
    return image;
}

bool ViewPainter::renderAsync(const View& view,
    QSize pixelSize,
    QObject* context,
    std::function<void(const QImage& image)> done,
    std::function<void(const QImage& image)> work,
    const QString& jobName) const
{
    if (JobQueue::shared().isFinishing())
        return false;
    if (const auto readying = std::exchange(view.layerCache().readying, nullptr))
        readying->store(true);
    std::shared_ptr<RenderJob> job =
        prepareRender(view, pixelSize, m_transient == Transient::Exclude, m_caching == Caching::On);
    const QPointer<QObject> guard(context);
    const bool guarded = context != nullptr;
    return JobQueue::shared().run<QImage>(
        [job, work = std::move(work)] {
            QImage image = drawRender(*job);
            job->nodes.clear(); // the copied pictures go with the worker's job
            job->previous.reset();
            if (work)
                work(image);
            return image;
        },
        nullptr, // what was drawn is kept also when the context has gone
        [job, guard, guarded, done = std::move(done)](const QImage& image) {
            keepRender(*job, image);
            if (done && (!guarded || guard))
                done(image);
        },
        jobName.isEmpty() ? QStringLiteral("a drawing of the canvas") : jobName);
}

bool ViewPainter::readyWorkerFor(const View& view, QSize pixelSize) const
{
    if (JobQueue::shared().isFinishing() || pixelSize.isEmpty())
        return false;
    auto job = std::make_shared<ReadyJob>();
    ViewSnapshot::Options options;
    options.excludeTransient = m_transient == Transient::Exclude;
    options.live = false;
    options.cull = QRectF(QPointF(), QSizeF(pixelSize));
    options.renderHints = int(kRenderHints);
    ViewSnapshot::captureBounds(view, boundsToImage(view, pixelSize), options, job->nodes);
    dropBlankLayers(job->nodes);
    job->pixelSize = pixelSize;
    job->scratch = scratchSizeFor(job->nodes, pixelSize);
    view.layerCache().readying = job->outrun;
    for (std::function<void()>& step : readySteps(job)) {
        if (!JobQueue::shared().runWhenIdle(std::move(step)))
            return false;
    }
    return true;
}
