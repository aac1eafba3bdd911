#include "platform/view/view.h"

#include "platform/view/gesturerecognizer.h"
#include "platform/view/viewlayercache.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <cmath>

namespace {

// The top-most ancestor: the view whose handler hears the whole tree's display requests.
const View& topmostOf(const View& view)
{
    const View* top = &view;
    while (top->superview())
        top = top->superview();
    return *top;
}

// The change of one axis shared among its flexible parts in proportion to their sizes; equal
// shares when those sizes cancel out.
struct AxisParts
{
    double leading;
    double size;
    double trailing;
};

AxisParts resizeAxis(
    AxisParts parts, double delta, bool flexLeading, bool flexSize, bool flexTrailing)
{
    const int count = int(flexLeading) + int(flexSize) + int(flexTrailing);
    if (count == 0 || delta == 0.0)
        return parts;
    const double total = (flexLeading ? parts.leading : 0.0) + (flexSize ? parts.size : 0.0)
        + (flexTrailing ? parts.trailing : 0.0);
    auto share = [&](double portion) {
        if (std::abs(total) < 1e-9)
            return delta / count;
        return delta * portion / total;
    };
    AxisParts result = parts;
    if (flexLeading)
        result.leading += share(parts.leading);
    if (flexSize)
        result.size += share(parts.size);
    if (flexTrailing)
        result.trailing += share(parts.trailing);
    return result;
}

// A recording holds its header alone until something is drawn: changes of the painter's state
// are recorded only with a drawing.
uint emptyRecordingSize()
{
    static const uint size = [] {
        QPicture picture;
        QPainter recorder(&picture);
        recorder.end();
        return picture.size();
    }();
    return size;
}

} // namespace

View::View() = default;

View::View(const QRectF& frame)
{
    setFrame(frame);
}

View::~View()
{
    for (const auto& child : m_subviews)
        child->m_superview = nullptr;
    for (const auto& recognizer : m_recognizers)
        recognizer->m_view = nullptr;
}

void View::setCenter(QPointF center)
{
    if (m_center == center)
        return;
    const QRectF before = displayedRect();
    m_center = center;
    displayMoved(before);
}

void View::setBounds(const QRectF& bounds)
{
    const QSizeF oldSize = m_bounds.size();
    if (m_bounds == bounds)
        return;
    const QRectF before = displayedRect();
    m_bounds = bounds;
    if (oldSize != bounds.size())
        boundsSizeChanged(oldSize);
    displayMoved(before);
}

void View::setTransform(const QTransform& transform)
{
    if (m_transform == transform)
        return;
    const QRectF before = displayedRect();
    m_transform = transform;
    displayMoved(before);
}

QRectF View::frame() const
{
    return transformToSuperview().mapRect(m_bounds);
}

void View::setFrame(const QRectF& frame)
{
    const QRectF before = displayedRect();
    QSizeF size = frame.size();
    if (!m_transform.isIdentity()) {
        const QRectF current = this->frame();
        const double sx = current.width() > 0 ? frame.width() / current.width() : 1.0;
        const double sy = current.height() > 0 ? frame.height() / current.height() : 1.0;
        size = QSizeF(m_bounds.width() * sx, m_bounds.height() * sy);
    }
    // The translation part of the transform moves the view off its centre.
    m_center = frame.center() - QPointF(m_transform.dx(), m_transform.dy());
    setBounds(QRectF(m_bounds.topLeft(), size));
    displayMoved(before);
}

QTransform View::transformToSuperview() const
{
    const QPointF middle = m_bounds.center();
    return QTransform::fromTranslate(-middle.x(), -middle.y()) * m_transform
        * QTransform::fromTranslate(m_center.x(), m_center.y());
}

QTransform View::transformToWindow() const
{
    QTransform result = transformToSuperview();
    for (const View* up = m_superview; up; up = up->m_superview)
        result = result * up->transformToSuperview();
    return result;
}

QPointF View::convert(QPointF point, const View* to) const
{
    const QPointF inWindow = transformToWindow().map(point);
    return to ? to->transformToWindow().inverted().map(inWindow) : inWindow;
}

QPointF View::convertFrom(QPointF point, const View* from) const
{
    const QPointF inWindow = from ? from->transformToWindow().map(point) : point;
    return transformToWindow().inverted().map(inWindow);
}

QRectF View::convert(const QRectF& rect, const View* to) const
{
    QTransform mapping = transformToWindow();
    if (to)
        mapping = mapping * to->transformToWindow().inverted();
    return mapping.mapRect(rect);
}

QRectF View::convertFrom(const QRectF& rect, const View* from) const
{
    QTransform mapping = from ? from->transformToWindow() : QTransform();
    mapping = mapping * transformToWindow().inverted();
    return mapping.mapRect(rect);
}

void View::addSubview(const std::shared_ptr<View>& view)
{
    attach(view, static_cast<int>(m_subviews.size()));
}

void View::insertSubview(const std::shared_ptr<View>& view, int index)
{
    attach(view, index);
}

void View::insertSubviewBelow(const std::shared_ptr<View>& view, const View* sibling)
{
    const int at = indexOf(sibling);
    if (at < 0 || !view || view.get() == sibling) {
        addSubview(view);
        return;
    }
    // Leaving first may shift the sibling down by one.
    const int own = indexOf(view.get());
    attach(view, own >= 0 && own < at ? at - 1 : at);
}

void View::insertSubviewAbove(const std::shared_ptr<View>& view, const View* sibling)
{
    const int at = indexOf(sibling);
    if (at < 0 || !view || view.get() == sibling) {
        addSubview(view);
        return;
    }
    const int own = indexOf(view.get());
    attach(view, own >= 0 && own < at ? at : at + 1);
}

void View::attach(const std::shared_ptr<View>& view, int index)
{
    // A view cannot hold itself or one of its ancestors.
    if (!view || isDescendant(view.get()))
        return;
    const std::shared_ptr<View> keep = view; // alive while it changes parents
    const bool moved = view->m_superview != this;
    if (view->m_superview)
        view->m_superview->detachChild(view.get());
    index = std::clamp(index, 0, static_cast<int>(m_subviews.size()));
    m_subviews.insert(m_subviews.begin() + index, keep);
    keep->m_superview = this;
    if (moved)
        keep->didMoveToSuperview();
    keep->displayMoved(QRectF());
}

void View::detachChild(const View* view)
{
    const int at = indexOf(view);
    if (at < 0)
        return;
    reportDisplay(m_subviews[at]->displayedRect());
    m_subviews.erase(m_subviews.begin() + at);
}

void View::bringSubviewToFront(const View* view)
{
    const int at = indexOf(view);
    if (at < 0)
        return;
    std::rotate(m_subviews.begin() + at, m_subviews.begin() + at + 1, m_subviews.end());
    m_subviews.back()->displayMoved(QRectF());
}

void View::sendSubviewToBack(const View* view)
{
    const int at = indexOf(view);
    if (at < 0)
        return;
    std::rotate(m_subviews.begin(), m_subviews.begin() + at, m_subviews.begin() + at + 1);
    m_subviews.front()->displayMoved(QRectF());
}

void View::exchangeSubviews(int first, int second)
{
    const int count = static_cast<int>(m_subviews.size());
    if (first < 0 || second < 0 || first >= count || second >= count)
        return;
    std::swap(m_subviews[first], m_subviews[second]);
    m_subviews[first]->displayMoved(m_subviews[second]->displayedRect());
}

void View::removeFromSuperview()
{
    View* parent = m_superview;
    if (!parent)
        return;
    const std::shared_ptr<View> keep =
        weak_from_this().lock(); // the parent may hold the last reference
    parent->detachChild(this);
    m_superview = nullptr;
    didMoveToSuperview();
}

int View::indexInSuperview() const
{
    return m_superview ? m_superview->indexOf(this) : -1;
}

int View::indexOf(const View* view) const
{
    for (std::size_t i = 0; i < m_subviews.size(); ++i) {
        if (m_subviews[i].get() == view)
            return static_cast<int>(i);
    }
    return -1;
}

bool View::isDescendant(const View* ancestor) const
{
    for (const View* up = this; up; up = up->m_superview) {
        if (up == ancestor)
            return true;
    }
    return false;
}

View* View::rootView()
{
    View* top = this;
    while (top->m_superview)
        top = top->m_superview;
    return top;
}

std::shared_ptr<View> View::viewWithTag(int tag)
{
    if (m_tag == tag)
        return weak_from_this().lock();
    for (const auto& child : m_subviews) {
        if (auto found = child->viewWithTag(tag))
            return found;
    }
    return nullptr;
}

std::vector<std::shared_ptr<View>> View::allSubviews() const
{
    std::vector<std::shared_ptr<View>> result;
    for (const auto& child : m_subviews) {
        result.push_back(child);
        const auto below = child->allSubviews();
        result.insert(result.end(), below.begin(), below.end());
    }
    return result;
}

void View::setHidden(bool hidden)
{
    if (m_hidden == hidden)
        return;
    const QRectF before = displayedRect();
    m_hidden = hidden;
    displayMoved(before);
}

void View::setAlpha(double alpha)
{
    alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    if (m_alpha == alpha)
        return;
    m_alpha = alpha;
    displayMoved(QRectF());
}

void View::setBackgroundColor(const QColor& color)
{
    m_background = color;
    setNeedsDisplay();
}

void View::setCornerRadius(double radius)
{
    m_cornerRadius = std::max(0.0, radius);
    setNeedsDisplay();
}

void View::setBorderWidth(double width)
{
    m_borderWidth = std::max(0.0, width);
    setNeedsDisplay();
}

void View::setBorderColor(const QColor& color)
{
    m_borderColor = color;
    setNeedsDisplay();
}

void View::setClipsToBounds(bool clips)
{
    const QRectF before = displayedRect();
    m_clips = clips;
    ++m_contentVersion;
    displayMoved(before);
}

void View::setTransient(bool transient)
{
    m_transient = transient;
    displayMoved(QRectF());
}

std::shared_ptr<View> View::hitTest(QPointF point)
{
    if (m_hidden || m_alpha < 0.01 || !m_interaction || !pointInside(point))
        return nullptr;
    // A copy: a subclass's pointInside may change the tree.
    const auto children = m_subviews;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const QPointF inChild = (*it)->transformToSuperview().inverted().map(point);
        if (auto hit = (*it)->hitTest(inChild))
            return hit;
    }
    return weak_from_this().lock();
}

bool View::pointInside(QPointF point) const
{
    return point.x() >= m_bounds.left() && point.x() < m_bounds.right()
        && point.y() >= m_bounds.top() && point.y() < m_bounds.bottom();
}

void View::addGestureRecognizer(const std::shared_ptr<GestureRecognizer>& recognizer)
{
    if (!recognizer || recognizer->m_view == this)
        return;
    const std::shared_ptr<GestureRecognizer> keep = recognizer;
    if (recognizer->m_view)
        recognizer->m_view->removeGestureRecognizer(recognizer.get());
    m_recognizers.push_back(keep);
    keep->m_view = this;
}

void View::removeGestureRecognizer(const GestureRecognizer* recognizer)
{
    const auto it = std::find_if(m_recognizers.begin(), m_recognizers.end(), [&](const auto& item) {
        return item.get() == recognizer;
    });
    if (it == m_recognizers.end())
        return;
    (*it)->m_view = nullptr;
    m_recognizers.erase(it);
}

void View::setNeedsLayout()
{
    m_needsLayout = true;
    displayMoved(QRectF());
}

void View::layoutIfNeeded()
{
    if (m_needsLayout) {
        m_needsLayout = false;
        layoutSubviews();
    }
    const auto children = m_subviews;
    for (const auto& child : children)
        child->layoutIfNeeded();
}

QSizeF View::sizeThatFits(QSizeF) const
{
    return m_bounds.size();
}

void View::sizeToFit()
{
    const QSizeF size = sizeThatFits(m_bounds.size());
    setBounds(QRectF(m_bounds.topLeft(), size));
}

void View::setNeedsDisplay()
{
    ++m_contentVersion;
    displayMoved(QRectF());
}

void View::setDisplayRequestHandler(DisplayRequestHandler handler)
{
    m_displayRequest = std::move(handler);
}

void View::setDisplayRequestHandler(std::function<void()> handler)
{
    if (!handler) {
        m_displayRequest = {};
        return;
    }
    m_displayRequest = [handler = std::move(handler)](const QRectF&) {
        handler();
    };
}

QRectF View::paintedRect() const
{
    if (m_hidden)
        return {};
    QRectF area = m_bounds;
    if (m_clips)
        return area;
    for (const auto& child : m_subviews) {
        const QRectF inner = child->paintedRect();
        if (!inner.isEmpty())
            area |= child->transformToSuperview().mapRect(inner);
    }
    return area;
}

QRectF View::displayedRect() const
{
    if (!topmostOf(*this).m_displayRequest)
        return {}; // nobody shows the tree: nothing to measure
    const QRectF area = paintedRect();
    return area.isEmpty() ? QRectF() : transformToWindow().mapRect(area);
}

void View::displayMoved(const QRectF& before)
{
    if (!before.isNull())
        reportDisplay(before);
    reportDisplay(displayedRect());
}

void View::reportDisplay(const QRectF& windowRect)
{
    if (windowRect.isNull())
        return;
    const View& top = topmostOf(*this);
    if (top.m_displayRequest)
        top.m_displayRequest(windowRect);
}

ViewLayerCache& View::layerCache() const
{
    if (!m_layerCache)
        m_layerCache = std::make_unique<ViewLayerCache>();
    return *m_layerCache;
}

std::function<void(QPainter&)> View::contentSnapshot() const
{
    QPicture picture;
    QPainter recorder(&picture);
    paint(recorder);
    recorder.end();
    // Nothing drawn (a plain view, a canvas's root): no content, so that an image of the tree
    // need not be cleared where an opaque picture covers it.
    if (picture.size() <= emptyRecordingSize())
        return {};
    return [picture](QPainter& painter) {
        painter.drawPicture(0, 0, picture);
    };
}

void View::paint(QPainter&) const
{ }

void View::layoutSubviews()
{ }

void View::didMoveToSuperview()
{ }

void View::boundsSizeChanged(QSizeF oldSize)
{
    if (m_autoresizesSubviews) {
        const auto children = m_subviews;
        for (const auto& child : children)
            child->autoresize(oldSize, m_bounds.size());
    }
    setNeedsLayout();
    if (m_superview)
        m_superview->setNeedsLayout();
}

void View::autoresize(QSizeF oldSuperSize, QSizeF newSuperSize)
{
    if (m_autoresizing == AutoresizingMask())
        return;
    const QPointF origin = m_superview ? m_superview->bounds().topLeft() : QPointF();
    const QRectF box = frame().translated(-origin);
    const AxisParts x = resizeAxis({ box.left(), box.width(), oldSuperSize.width() - box.right() },
        newSuperSize.width() - oldSuperSize.width(),
        m_autoresizing.testFlag(Autoresizing::FlexibleLeftMargin),
        m_autoresizing.testFlag(Autoresizing::FlexibleWidth),
        m_autoresizing.testFlag(Autoresizing::FlexibleRightMargin));
    const AxisParts y =
        resizeAxis({ box.top(), box.height(), oldSuperSize.height() - box.bottom() },
            newSuperSize.height() - oldSuperSize.height(),
            m_autoresizing.testFlag(Autoresizing::FlexibleTopMargin),
            m_autoresizing.testFlag(Autoresizing::FlexibleHeight),
            m_autoresizing.testFlag(Autoresizing::FlexibleBottomMargin));
    setFrame(QRectF(x.leading, y.leading, std::max(0.0, x.size), std::max(0.0, y.size))
                 .translated(origin));
}
