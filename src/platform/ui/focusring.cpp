#include "platform/ui/focusring.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTextEdit>

#include <algorithm>

namespace {
const char* const kOwnRingKey = "drawsOwnFocusRing";
const char* const kRingKey = "focusRingRadius"; // optional radius for a control's ring
const char* const kShapeInsetsKey = "focusRingShapeInsets";
const char* const kShapeRadiusKey = "focusRingShapeRadius";
constexpr int kGap = 3; // between the control and the ring
constexpr qreal kWidth = 2.5;

// The widget ringed for a control, held weakly: list items come and go.
class RingFrame final : public QObject
{
public:
    explicit RingFrame(QWidget* control)
        : QObject(control)
    {
        setObjectName(QStringLiteral("focusRingFrame"));
    }
    QPointer<QWidget> frame;
    bool inside = false;
};

RingFrame* frameOf(const QWidget* control)
{
    return control ? control->findChild<RingFrame*>(
               QStringLiteral("focusRingFrame"), Qt::FindDirectChildrenOnly)
                   : nullptr;
}

bool isTextInput(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

bool isControl(const QWidget* widget)
{
    return isTextInput(widget) || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget)
        || widget->property(kRingKey).isValid() || frameOf(widget);
}

bool showsRing(const QWidget* widget, Qt::FocusReason reason)
{
    if (!widget || widget->isWindow() || !widget->parentWidget())
        return false;
    if (widget->property(kOwnRingKey).toBool() || !isControl(widget))
        return false;
    return isTextInput(widget) || reason != Qt::MouseFocusReason;
}

// The ring itself: drawn, never clicked.
class RingView final : public QWidget
{
public:
    RingView()
    {
        setObjectName(QStringLiteral("focusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
    }
    qreal radius = 8;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(10, 132, 255), kWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kWidth / 2;
        const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
        const qreal r = std::min({ radius, box.width() / 2, box.height() / 2 });
        painter.drawRoundedRect(box, r, r);
    }
};

// The style without its focus frame, which would show as a square highlight under the ring
// of a round button.
class RinglessStyle final : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element,
        const QStyleOption* option,
        QPainter* painter,
        const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

class Watcher final : public QObject
{
public:
    static Watcher& shared()
    {
        static auto* const instance = new Watcher; // lives as long as the process
        return *instance;
    }

    [[nodiscard]] QWidget* visibleRing() const
    {
        return m_ring && m_ring->isVisible() && m_target ? m_ring.data() : nullptr;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget == QApplication::focusWidget())
                follow(widget, static_cast<QFocusEvent*>(event)->reason());
        } else if (event->type() == QEvent::FocusOut && watched == m_target) {
            follow(nullptr, Qt::OtherFocusReason);
        } else if (watched == m_target || watched == ringedFrame()) {
            switch (event->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::ParentChange:
                place();
                break;
            default:
                break;
            }
        }
        return false;
    }

private:
    Watcher() { QCoreApplication::instance()->installEventFilter(this); }

    void follow(QWidget* widget, Qt::FocusReason reason)
    {
        m_target = showsRing(widget, reason) ? widget : nullptr;
        place();
    }

    // The widget ringed for the control that has the ring, when it is not the control.
    [[nodiscard]] const QWidget* ringedFrame() const
    {
        const RingFrame* frame = frameOf(m_target.data());
        return frame ? frame->frame.data() : nullptr;
    }

public:
    void place()
    {
        QWidget* target = m_target.data();
        const RingFrame* frame = frameOf(target);
        if (frame)
            target = frame->frame.data();
        if (!target || !target->isVisible() || !target->parentWidget()) {
            if (m_ring)
                m_ring->hide();
            return;
        }
        if (!m_ring)
            m_ring = new RingView;
        if (m_ring->parentWidget() != target->parentWidget())
            m_ring->setParent(target->parentWidget());
        // Inside its frame, a ring stays clear of a list's edges, which would cut it.
        const bool inside = frame && frame->inside;
        int gap = inside ? -1 : kGap;
        QRect box = target->geometry();
        qreal radius = 0;
        const QVariant shape = target->property(kShapeInsetsKey);
        if (shape.isValid()) {
            box = box.marginsRemoved(shape.value<QMargins>());
            if (inside)
                gap = 0; // the drawn card has room around it: the ring lies on its edge
            radius = target->property(kShapeRadiusKey).toReal() + gap;
        } else {
            const QVariant own = m_target->property(kRingKey);
            radius =
                own.isValid() ? own.toReal() + gap : std::min(8.0 + gap, box.height() / 2.0 + gap);
        }
        m_ring->radius = radius;
        m_ring->setGeometry(box.adjusted(-gap, -gap, gap, gap));
        m_ring->raise();
        m_ring->show();
        m_ring->update();
    }

private:
    QPointer<QWidget> m_target;
    QPointer<RingView> m_ring;
};
} // namespace

namespace FocusRing {
void install()
{
    (void)Watcher::shared();
    if (!dynamic_cast<RinglessStyle*>(QApplication::style()))
        QApplication::setStyle(
            new RinglessStyle(QStyleFactory::create(QApplication::style()->name())));
}

void setDrawsOwnRing(QWidget* control)
{
    if (control)
        control->setProperty(kOwnRingKey, true);
}

void setRingAround(QWidget* control, QWidget* frame, bool inside)
{
    if (!control)
        return;
    RingFrame* link = frameOf(control);
    if (!link)
        link = new RingFrame(control);
    link->frame = frame;
    link->inside = inside;
}

void setRingShape(QWidget* widget, const QMargins& insets, qreal radius)
{
    if (!widget)
        return;
    widget->setProperty(kShapeInsetsKey, QVariant::fromValue(insets));
    widget->setProperty(kShapeRadiusKey, radius);
}

void refresh()
{
    Watcher::shared().place();
}

void setRingRadius(QWidget* control, qreal radius)
{
    if (control)
        control->setProperty(kRingKey, radius);
}

QWidget* visibleRing()
{
    return Watcher::shared().visibleRing();
}
} // namespace FocusRing
