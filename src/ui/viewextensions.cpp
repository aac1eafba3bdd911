#include "ui/viewextensions.h"

#include "platform/ui/layereffect.h"
#include "platform/view/label.h"
#include "ui/closuresleeve.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <limits>

namespace {
const char* const kTapName = "tapGesture";
const char* const kTopBorderKey = "topRoundedBorder";

// The tap recogniser of a widget: it holds the one action of the widget.
class TapGesture final : public QObject
{
public:
    TapGesture(QWidget* view, std::function<void()> action)
        : QObject(view)
        , m_action(std::move(action))
    {
        setObjectName(QString::fromLatin1(kTapName));
        view->installEventFilter(this);
    }

    void setAction(std::function<void()> action) { m_action = std::move(action); }
    void run() const
    {
        if (m_action)
            m_action();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* view = qobject_cast<QWidget*>(watched);
        if (!view || watched != parent())
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_pressed = mouse->button() == Qt::LeftButton;
            return m_pressed; // taken, so the release comes here too
        }
        if (event->type() == QEvent::MouseButtonRelease && m_pressed) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            m_pressed = false;
            if (mouse->button() == Qt::LeftButton
                && view->rect().contains(mouse->position().toPoint()))
                run();
            return true;
        }
        return false;
    }

private:
    std::function<void()> m_action;
    bool m_pressed = false;
};

TapGesture* tapOf(const QWidget* view)
{
    if (!view)
        return nullptr;
    for (QObject* child : view->children()) {
        if (child->objectName() == QLatin1String(kTapName)) {
            if (auto* tap = dynamic_cast<TapGesture*>(child))
                return tap;
        }
    }
    return nullptr;
}
} // namespace

void addTapGesture(QWidget* view, std::function<void()> action)
{
    if (!view)
        return;
    view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    // One recogniser per widget: a second registration replaces the action instead of
    // running both on one tap.
    if (TapGesture* tap = tapOf(view)) {
        tap->setAction(std::move(action));
        return;
    }
    new TapGesture(view, std::move(action));
}

void handleTapGesture(QWidget* view)
{
    if (TapGesture* tap = tapOf(view))
        tap->run();
}

bool hasTapGesture(const QWidget* view)
{
    return tapOf(view) != nullptr;
}

QPainterPath roundedCornersPath(const QRectF& rect, RectCorners corners, qreal radius)
{
    const qreal r = std::max<qreal>(0, std::min({ radius, rect.width() / 2, rect.height() / 2 }));
    const qreal d = 2 * r;
    QPainterPath path;
    if (corners.testFlag(RectCorner::TopLeft)) {
        path.moveTo(rect.left(), rect.top() + r);
        path.arcTo(QRectF(rect.left(), rect.top(), d, d), 180, -90);
    } else {
        path.moveTo(rect.topLeft());
    }
    if (corners.testFlag(RectCorner::TopRight))
        path.arcTo(QRectF(rect.right() - d, rect.top(), d, d), 90, -90);
    else
        path.lineTo(rect.topRight());
    if (corners.testFlag(RectCorner::BottomRight))
        path.arcTo(QRectF(rect.right() - d, rect.bottom() - d, d, d), 0, -90);
    else
        path.lineTo(rect.bottomRight());
    if (corners.testFlag(RectCorner::BottomLeft))
        path.arcTo(QRectF(rect.left(), rect.bottom() - d, d, d), 270, -90);
    else
        path.lineTo(rect.bottomLeft());
    path.closeSubpath();
    return path;
}

void roundCorners(QWidget* view, RectCorners corners, qreal radius)
{
    if (!view)
        return;
    LayerEffect::of(view)->setMaskPath(roundedCornersPath(QRectF(view->rect()), corners, radius));
}

QPainterPath topRoundedBorderPath(
    const QRectF& bounds, RectCorners corners, qreal radius, qreal borderWidth)
{
    const qreal half = borderWidth / 2;
    const QRectF r = bounds.adjusted(half, half, -half, -half);
    QPainterPath path;
    path.moveTo(r.left(), r.top() + radius);
    if (corners.testFlag(RectCorner::TopLeft))
        path.arcTo(QRectF(r.left(), r.top(), 2 * radius, 2 * radius), 180, -90);
    else
        path.lineTo(r.left(), r.top());
    path.lineTo(r.right() - radius, r.top());
    if (corners.testFlag(RectCorner::TopRight))
        path.arcTo(QRectF(r.right() - 2 * radius, r.top(), 2 * radius, 2 * radius), 90, -90);
    else
        path.lineTo(r.right(), r.top());
    return path;
}

void addTopRoundedBorder(
    QWidget* view, RectCorners corners, const QColor& color, qreal radius, qreal borderWidth)
{
    if (!view)
        return;
    roundCorners(view, corners, radius);
    LayerEffect::ShapeLayer border;
    border.path = topRoundedBorderPath(QRectF(view->rect()), corners, radius, borderWidth);
    border.strokeColor = color;
    border.lineWidth = borderWidth;
    LayerEffect::of(view)->setShapeLayer(QString::fromLatin1(kTopBorderKey), border);
}

QList<QWidget*> allSubviews(QWidget* view)
{
    QList<QWidget*> views;
    if (!view)
        return views;
    views.append(view);
    const QList<QWidget*> children = view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* child : children)
        views.append(allSubviews(child));
    return views;
}

std::optional<QColor> borderColor(const QWidget* view)
{
    const LayerEffect* layer = LayerEffect::existing(view);
    if (!layer || !layer->borderColor().isValid())
        return std::nullopt;
    return layer->borderColor();
}

void setBorderColor(QWidget* view, const std::optional<QColor>& color)
{
    if (view)
        LayerEffect::of(view)->setBorderColor(color.value_or(QColor()));
}

qreal borderWidth(const QWidget* view)
{
    const LayerEffect* layer = LayerEffect::existing(view);
    return layer ? layer->borderWidth() : 0;
}

void setBorderWidth(QWidget* view, qreal width)
{
    if (view)
        LayerEffect::of(view)->setBorderWidth(width);
}

qreal cornerRadius(const QWidget* view)
{
    const LayerEffect* layer = LayerEffect::existing(view);
    return layer ? layer->cornerRadius() : 0;
}

void setCornerRadius(QWidget* view, qreal radius)
{
    if (!view)
        return;
    LayerEffect* layer = LayerEffect::of(view);
    layer->setCornerRadius(radius);
    layer->setMasksToBounds(radius > 0);
}

bool masksToBounds(const QWidget* view)
{
    const LayerEffect* layer = LayerEffect::existing(view);
    return layer && layer->masksToBounds();
}

double fitFontSize(double current, QSizeF bounds, const std::function<QSizeF(double size)>& measure)
{
    double best = current;
    double low = 1.0;
    double high = 500.0;
    while (low <= high) {
        const double size = (low + high) / 2;
        const QSizeF measured = measure(size);
        if (measured.width() <= bounds.width() && measured.height() <= bounds.height()) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

namespace {
using Measure = std::function<QSizeF(const QFont& font, double width)>;

// The fitted font, or nothing when no size fits (the font then stays as it is). `measure`
// sizes the text the way the label will draw it.
std::optional<QFont> fittedFont(
    const QString& text, const QFont& font, QSizeF bounds, const Measure& measure)
{
    if (text.isEmpty() || bounds.width() <= 0 || bounds.height() <= 0)
        return std::nullopt;
    constexpr double kNone = -1;
    const double best = fitFontSize(kNone, bounds, [&](double size) {
        QFont sized = font;
        sized.setPointSizeF(size);
        return measure(sized, bounds.width());
    });
    if (best == kNone)
        return std::nullopt;
    QFont fitted = font;
    fitted.setPointSizeF(best);
    return fitted;
}
} // namespace

void fitFontToBounds(Label& label)
{
    const QString text = label.text();
    const std::optional<QFont> fitted =
        fittedFont(text, label.font(), label.bounds().size(), [&](const QFont& font, double width) {
            return Label::measureText(text, font, width);
        });
    if (!fitted)
        return;
    label.setFont(*fitted);
    label.setNeedsLayout();
    label.layoutIfNeeded();
}

void fitFontToBounds(QLabel* label)
{
    if (!label)
        return;
    // A widget label draws its points at the screen's resolution, unlike the canvas, so it is
    // measured with its own font metrics.
    const QString text = label->text();
    const std::optional<QFont> fitted = fittedFont(
        text, label->font(), QSizeF(label->size()), [&](const QFont& font, double width) {
            const QRectF limit(0, 0, width, std::numeric_limits<double>::max());
            return QFontMetricsF(font).boundingRect(limit, Qt::TextWordWrap, text).size();
        });
    if (!fitted)
        return;
    label->setFont(*fitted);
    label->updateGeometry();
}

void addBtnAction(QAbstractButton* control, ControlEvents events, std::function<void()> action)
{
    if (!control)
        return;
    auto* sleeve = new ClosureSleeve(std::move(action), control);
    if (events.testFlag(ControlEvent::TouchDown))
        QObject::connect(control, &QAbstractButton::pressed, sleeve, &ClosureSleeve::invoke);
    if (events.testFlag(ControlEvent::TouchUpInside))
        QObject::connect(control, &QAbstractButton::clicked, sleeve, &ClosureSleeve::invoke);
    if (events.testFlag(ControlEvent::ValueChanged))
        QObject::connect(control, &QAbstractButton::toggled, sleeve, &ClosureSleeve::invoke);
}
