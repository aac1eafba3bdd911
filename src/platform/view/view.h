#pragma once

#include <QColor>
#include <QFlags>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GestureRecognizer;
class QPainter;
struct ViewLayerCache;

// How a view follows its superview when the superview's bounds change size. The raw values are
// the platform's own, so a mask written as a number (18 = flexible width and height) means the
// same here: AutoresizingMask::fromInt(18).
enum class Autoresizing : unsigned {
    None = 0,
    FlexibleLeftMargin = 1,
    FlexibleWidth = 2,
    FlexibleRightMargin = 4,
    FlexibleTopMargin = 8,
    FlexibleHeight = 16,
    FlexibleBottomMargin = 32,
};
Q_DECLARE_FLAGS(AutoresizingMask, Autoresizing)
Q_DECLARE_OPERATORS_FOR_FLAGS(AutoresizingMask)

// One rectangle of the editor canvas's view tree, with the geometry of the phone platform:
//  - center: where the view's middle sits, in the superview's coordinates;
//  - bounds: the view's own coordinate space (origin and size); subviews live in it;
//  - transform: an affine transform applied about the centre (translation included);
//  - frame: the upright box around the transformed bounds, in the superview's coordinates.
// A point p of the view maps to the superview as center + transform(p - bounds.center()).
//
// Ownership: a view owns its subviews through std::shared_ptr; the superview pointer is a plain
// back pointer that the superview clears when it lets the view go or is destroyed, so a view
// that someone else keeps alive (an undo step, an editor list) outlives its removal safely.
// Make views with std::make_shared: hitTest, viewWithTag and the gesture machinery hand out
// shared pointers to views found in the tree.
//
// Subclass it and override paint() for content and layoutSubviews() for layout. All of it is
// main-thread only.
class View : public std::enable_shared_from_this<View>
{
public:
    View();
    explicit View(const QRectF& frame);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry. Changing the size of the bounds autoresizes the subviews at once and asks for a
    // layout of this view and of its superview.
    [[nodiscard]] QPointF center() const { return m_center; }
    void setCenter(QPointF center);
    [[nodiscard]] QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF& bounds);
    [[nodiscard]] QTransform transform() const { return m_transform; }
    void setTransform(const QTransform& transform);
    [[nodiscard]] QRectF frame() const;
    // Moves the centre to the middle of `frame` and sizes the bounds to it. On a transformed
    // view the bounds scale by the ratio of the new frame's size to the current one on each
    // axis: exact for scalings and flips, an approximation for rotations (set center and
    // bounds on a rotated view instead).
    void setFrame(const QRectF& frame);

    // Coordinate conversion. A null view means the window: the space in which the root of the
    // tree has its frame (the host widget's coordinates).
    [[nodiscard]] QTransform transformToSuperview() const;
    [[nodiscard]] QTransform transformToWindow() const;
    [[nodiscard]] QPointF convert(QPointF point, const View* to) const;
    [[nodiscard]] QPointF convertFrom(QPointF point, const View* from) const;
    // The upright box of the converted rectangle.
    [[nodiscard]] QRectF convert(const QRectF& rect, const View* to) const;
    [[nodiscard]] QRectF convertFrom(const QRectF& rect, const View* from) const;

    // The tree. addSubview appends (a view that is already a subview moves to the front; a
    // view of another superview leaves it first). Indexes are clamped to the list.
    [[nodiscard]] View* superview() const { return m_superview; }
    [[nodiscard]] const std::vector<std::shared_ptr<View>>& subviews() const { return m_subviews; }
    void addSubview(const std::shared_ptr<View>& view);
    void insertSubview(const std::shared_ptr<View>& view, int index);
    void insertSubviewBelow(const std::shared_ptr<View>& view, const View* sibling);
    void insertSubviewAbove(const std::shared_ptr<View>& view, const View* sibling);
    void bringSubviewToFront(const View* view);
    void sendSubviewToBack(const View* view);
    void exchangeSubviews(int first, int second);
    void removeFromSuperview();
    // Index among the superview's subviews, -1 without a superview.
    [[nodiscard]] int indexInSuperview() const;
    [[nodiscard]] bool isDescendant(const View* ancestor) const; // true for the view itself
    [[nodiscard]] View* rootView(); // the top-most ancestor (the view itself without one)
    // This view or the first descendant (depth first, back to front) with the tag.
    [[nodiscard]] std::shared_ptr<View> viewWithTag(int tag);
    // Every descendant, depth first, back to front (not the view itself).
    [[nodiscard]] std::vector<std::shared_ptr<View>> allSubviews() const;

    // Appearance and behaviour.
    [[nodiscard]] int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    [[nodiscard]] QString name() const { return m_name; } // for tests and diagnostics
    void setName(const QString& name) { m_name = name; }
    [[nodiscard]] bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    // 0 to 1, multiplied down the tree when painting.
    [[nodiscard]] double alpha() const { return m_alpha; }
    void setAlpha(double alpha);
    [[nodiscard]] bool isUserInteractionEnabled() const { return m_interaction; }
    void setUserInteractionEnabled(bool enabled) { m_interaction = enabled; }
    [[nodiscard]] QColor backgroundColor() const { return m_background; } // invalid: none
    void setBackgroundColor(const QColor& color);
    [[nodiscard]] double cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(double radius);
    // The border lies inside the bounds, over the content and the subviews.
    [[nodiscard]] double borderWidth() const { return m_borderWidth; }
    void setBorderWidth(double width);
    [[nodiscard]] QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color);
    // Clips content and subviews to the bounds (rounded by the corner radius).
    [[nodiscard]] bool clipsToBounds() const { return m_clips; }
    void setClipsToBounds(bool clips);
    [[nodiscard]] AutoresizingMask autoresizingMask() const { return m_autoresizing; }
    void setAutoresizingMask(AutoresizingMask mask) { m_autoresizing = mask; }
    [[nodiscard]] bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }
    // The layer's shadow, kept and reported for drafts with the platform's defaults (opacity 0,
    // radius 3, offset (0, -3), black). The canvas never sets one, so it is not drawn.
    [[nodiscard]] QColor shadowColor() const { return m_shadowColor; }
    void setShadowColor(const QColor& color) { m_shadowColor = color; }
    [[nodiscard]] double shadowOpacity() const { return m_shadowOpacity; }
    void setShadowOpacity(double opacity) { m_shadowOpacity = opacity; }
    [[nodiscard]] double shadowRadius() const { return m_shadowRadius; }
    void setShadowRadius(double radius) { m_shadowRadius = radius; }
    [[nodiscard]] QSizeF shadowOffset() const { return m_shadowOffset; }
    void setShadowOffset(QSizeF offset) { m_shadowOffset = offset; }
    // Transient views (handles, guides, menus) show on screen but can be left out of images.
    // The flag covers the view's whole subtree.
    [[nodiscard]] bool isTransient() const { return m_transient; }
    void setTransient(bool transient);

    // Hit testing in the platform's way, with `point` in this view's coordinates: a hidden
    // view, one with alpha below 0.01 or with interaction off is skipped, a point outside the
    // bounds excludes the whole subtree, and subviews are tried front to back.
    [[nodiscard]] virtual std::shared_ptr<View> hitTest(QPointF point);
    [[nodiscard]] virtual bool pointInside(QPointF point) const; // bounds, right/bottom open

    // Gesture recognisers see the touches that hit this view or its subviews. Adding one that
    // belongs to another view moves it here.
    void addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer);
    void removeGestureRecognizer(const GestureRecognizer* recognizer);
    [[nodiscard]] const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const
    {
        return m_recognizers;
    }

    // Layout: layoutSubviews runs in layoutIfNeeded (the host calls it on its root before each
    // paint) for every view that asked for it, parents before children.
    void setNeedsLayout();
    [[nodiscard]] bool needsLayout() const { return m_needsLayout; }
    void layoutIfNeeded();
    [[nodiscard]] virtual QSizeF sizeThatFits(QSizeF size) const;
    void sizeToFit(); // keeps the centre

    // Asks whoever shows the tree to repaint this view because what it draws changed; every
    // setter that changes the content calls it, and it drops the view's cached drawing.
    // Changes of geometry, alpha, visibility and order repaint without dropping it.
    void setNeedsDisplay();
    // Installed on a root view by the host that shows it. It gets each window rectangle that
    // needs repainting: the old and the new box of a view that moved, the box of one that
    // changed (every request goes to the handler; a host merges them into its update region).
    using DisplayRequestHandler = std::function<void(const QRectF& windowRect)>;
    void setDisplayRequestHandler(DisplayRequestHandler handler);
    // For hosts that repaint everything on any request.
    void setDisplayRequestHandler(std::function<void()> handler);

    // The area the view and its visible subviews paint, in its own coordinates: the bounds,
    // joined by the painted rects of the subviews unless the view clips. Empty when hidden.
    [[nodiscard]] QRectF paintedRect() const;
    // Grows with every setNeedsDisplay(): a cached drawing of an older version is stale.
    [[nodiscard]] quint64 contentVersion() const { return m_contentVersion; }
    // Whether the painter may keep the view's own drawing (background, paint() and border) as a
    // picture until the content changes. Only views without subviews are kept; a subclass says
    // yes when its paint() is costly and depends only on state whose setters call
    // setNeedsDisplay().
    [[nodiscard]] virtual bool cachesDrawing() const { return false; }
    // Whether paint() covers every point of the bounds with opaque pixels (an opaque picture
    // that fills them), so that nothing drawn before shows through.
    [[nodiscard]] virtual bool drawsOpaqueBounds() const { return false; }
    // What paint() draws when that is one picture and nothing else: where it lands in bounds
    // coordinates and whether its pixels may be see-through. The painter may then draw it
    // straight into an image where that gives the pixels of the view's layer.
    struct DrawnPicture
    {
        QRectF rect;
        bool seeThrough = true;
    };
    [[nodiscard]] virtual std::optional<DrawnPicture> drawnPicture() const { return std::nullopt; }
    // What paint() draws, as a copy that may run on any thread after the view has changed or
    // gone (exports draw off the interface thread). Made on the main thread. The default records
    // paint() as a picture; empty when the view draws nothing of its own.
    [[nodiscard]] virtual std::function<void(QPainter&)> contentSnapshot() const;
    // The painter's store of this view's cached drawing; main thread only.
    [[nodiscard]] ViewLayerCache& layerCache() const;

    // Paints this view's own content in its bounds coordinates. The painter already holds the
    // view's opacity and clip; the background is drawn before and the border after (above the
    // subviews).
    virtual void paint(QPainter& painter) const;

protected:
    virtual void layoutSubviews();
    // After the view joined or left a superview (superview() tells which).
    virtual void didMoveToSuperview();

private:
    void attach(const std::shared_ptr<View>& view, int index);
    void detachChild(const View* view);
    void boundsSizeChanged(QSizeF oldSize);
    void autoresize(QSizeF oldSuperSize, QSizeF newSuperSize);
    [[nodiscard]] int indexOf(const View* view) const;
    // The painted rect in window coordinates while a host shows the tree; null otherwise.
    [[nodiscard]] QRectF displayedRect() const;
    // Reports `before` (the displayed rect taken before a change) and the rect now.
    void displayMoved(const QRectF& before);
    void reportDisplay(const QRectF& windowRect);

    QPointF m_center;
    QRectF m_bounds;
    QTransform m_transform;
    View* m_superview = nullptr;
    std::vector<std::shared_ptr<View>> m_subviews;
    std::vector<std::shared_ptr<GestureRecognizer>> m_recognizers;
    DisplayRequestHandler m_displayRequest;
    mutable std::unique_ptr<ViewLayerCache> m_layerCache;
    quint64 m_contentVersion = 0;
    QString m_name;
    QColor m_background;
    QColor m_borderColor = Qt::black;
    QColor m_shadowColor = Qt::black;
    QSizeF m_shadowOffset { 0.0, -3.0 };
    double m_shadowOpacity = 0.0;
    double m_shadowRadius = 3.0;
    double m_alpha = 1.0;
    double m_cornerRadius = 0.0;
    double m_borderWidth = 0.0;
    AutoresizingMask m_autoresizing;
    int m_tag = 0;
    bool m_hidden = false;
    bool m_interaction = true;
    bool m_clips = false;
    bool m_autoresizesSubviews = true;
    bool m_transient = false;
    bool m_needsLayout = true;

    friend class GestureRecognizer;
};
