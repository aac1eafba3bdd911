/*
 * Turns Qt's mouse, touch, native gesture and modified wheel input into finger calls on a
 * TouchDispatcher, and paints the root view through a ViewPainter over the region Qt asks for. The
 * left button and touch-screen points go to the dispatcher directly. Wheel and native gestures
 * drive a two-finger synthetic gesture whose centre, radius, angle and active flag are shared by
 * syntheticStep, syntheticTouches and endSyntheticGesture; a single-shot idle timer ends it. A
 * mouse press or touch first ends any synthetic gesture. The root's display-request handler turns
 * view invalidations into widget updates.
 */
#include "platform/widgets/viewhost.h"

#include "platform/view/view.h"

#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPointingDevice>
#include <QTouchEvent>
#include <QWheelEvent>

#include <cmath>

namespace {

// Touch-screen fingers keep Qt's ids, offset so that they never meet the mouse or the
// synthetic fingers.
constexpr int kTouchIdBase = 1000;
// The two synthetic fingers keep these ids for a whole gesture, so the dispatcher can follow each
// one from began through moved to ended.
constexpr int kSyntheticFirstId = -1;
constexpr int kSyntheticSecondId = -2;

// Mouse events whose device is a touch screen are left out, so a finger is not counted once as a
// touch and again as the mouse. A missing device counts as a mouse.
bool fromTouchScreen(const QMouseEvent* event)
{
    const QPointingDevice* device = event->pointingDevice();
    return device && device->type() == QInputDevice::DeviceType::TouchScreen;
}

} // namespace

ViewHost::ViewHost(QWidget* parent)
    : QWidget(parent)
{
    // Without this attribute the Touch* events never reach event().
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMouseTracking(false);
    // syntheticStep restarts the timer on every step, so the timeout comes kSyntheticIdleMs after
    // the last step and lifts the fingers.
    m_syntheticIdle.setSingleShot(true);
    m_syntheticIdle.setInterval(kSyntheticIdleMs);
    connect(&m_syntheticIdle, &QTimer::timeout, this, &ViewHost::endSyntheticGesture);
}

ViewHost::~ViewHost()
{
    // The root is shared and may outlive this widget, so its handler must stop calling into it.
    if (m_root)
        m_root->setDisplayRequestHandler(View::DisplayRequestHandler());
}

void ViewHost::setRootView(const std::shared_ptr<View>& root)
{
    // Setting the same root again keeps the running gesture and the handler.
    if (m_root == root)
        return;
    // The synthetic fingers are lifted while the dispatcher still has the old root, before
    // setRootView below.
    endSyntheticGesture();
    if (m_root)
        m_root->setDisplayRequestHandler(View::DisplayRequestHandler());
    m_root = root;
    m_dispatcher.setRootView(root);
    if (m_root) {
        // The handler lives on the root only while this host shows it (cleared above and in
        // the destructor), so capturing the widget is safe.
        m_root->setDisplayRequestHandler([this](const QRectF& area) { updateArea(area); });
        fitRoot();
    }
    update();
}

void ViewHost::setRootFollowsSize(bool follows)
{
    m_rootFollowsSize = follows;
    // Turning following on resizes the root at once; turning it off leaves its frame as it is.
    fitRoot();
}

QSize ViewHost::sizeHint() const
{
    if (m_root)
        return m_root->frame().size().toSize();
    return QWidget::sizeHint();
}

void ViewHost::fitRoot()
{
    if (m_root && m_rootFollowsSize)
        m_root->setFrame(QRectF(QPointF(0, 0), QSizeF(size())));
}

void ViewHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitRoot();
}

// For example, the area (10.5, 10.5, 20 × 20) aligns to (10, 10, 21 × 21), and the margin of 2
// makes it (8, 8, 25 × 25).
void ViewHost::updateArea(const QRectF& area)
{
    // Antialiased edges reach a little beyond a view's box.
    update(area.toAlignedRect().adjusted(-kAreaMargin, -kAreaMargin, kAreaMargin, kAreaMargin));
}

void ViewHost::paintEvent(QPaintEvent* event)
{
    if (!m_root)
        return;
    // Frames must be current before the painter reads them.
    m_root->layoutIfNeeded();
    QPainter painter(this);
    painter.setRenderHints(
        QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    const QRegion& region = event->region();
    // Past kMaxPaintAreas boxes, one pass over the bounding box replaces one pass per box.
    if (region.rectCount() > kMaxPaintAreas) {
        m_painter.paint(painter, *m_root, QRectF(region.boundingRect()));
        return;
    }
    // Each changed box on its own (the old and the new place of a moved element), so that the
    // views between them are not drawn.
    for (const QRect& area : region) {
        // save and restore keep each box's clip from carrying into the next box.
        painter.save();
        painter.setClipRect(area);
        m_painter.paint(painter, *m_root, QRectF(area));
        painter.restore();
    }
}

bool ViewHost::event(QEvent* event)
{
    // A disabled host takes no touches and gestures, as no widget takes the mouse then.
    if (!isEnabled())
        return QWidget::event(event);
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        handleTouch(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::NativeGesture:
        handleNativeGesture(static_cast<QNativeGestureEvent*>(event));
        return true;
    default:
        return QWidget::event(event);
    }
}

void ViewHost::mousePressEvent(QMouseEvent* event)
{
    // An ignored press passes on to the parent widget.
    if (event->button() != Qt::LeftButton || fromTouchScreen(event)) {
        event->ignore();
        return;
    }
    endSyntheticGesture();
    m_mouseDown = true;
    // The dispatcher takes the timestamps as qint64.
    m_dispatcher.press(event->position(), static_cast<qint64>(event->timestamp()));
}

void ViewHost::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_mouseDown || fromTouchScreen(event))
        return;
    m_dispatcher.move(event->position(), static_cast<qint64>(event->timestamp()));
}

void ViewHost::mouseReleaseEvent(QMouseEvent* event)
{
    // Releasing another button while the left one is held does not lift the finger.
    if (event->button() != Qt::LeftButton || !m_mouseDown || fromTouchScreen(event))
        return;
    m_mouseDown = false;
    m_dispatcher.release(event->position(), static_cast<qint64>(event->timestamp()));
}

void ViewHost::handleTouch(QTouchEvent* event)
{
    const auto time = static_cast<qint64>(event->timestamp());
    // A cancel is passed on as one call, without points.
    if (event->type() == QEvent::TouchCancel) {
        m_dispatcher.touchesCancelled(time);
        return;
    }
    endSyntheticGesture();
    std::vector<TouchPoint> began;
    std::vector<TouchPoint> moved;
    std::vector<TouchPoint> ended;
    for (const QEventPoint& point : event->points()) {
        // Qt's id 0 becomes 1000.
        const TouchPoint touch { kTouchIdBase + point.id(), point.position() };
        // Points in other states, such as stationary ones, are not sent.
        switch (point.state()) {
        case QEventPoint::State::Pressed:
            began.push_back(touch);
            break;
        case QEventPoint::State::Updated:
            moved.push_back(touch);
            break;
        case QEventPoint::State::Released:
            ended.push_back(touch);
            break;
        default:
            break;
        }
    }
    // Each kind is sent at most once per event, began before moved before ended, so a finger that
    // is pressed and released in one event begins first.
    if (!began.empty())
        m_dispatcher.touchesBegan(began, time);
    if (!moved.empty())
        m_dispatcher.touchesMoved(moved, time);
    if (!ended.empty())
        m_dispatcher.touchesEnded(ended, time);
    event->accept();
}

void ViewHost::handleNativeGesture(QNativeGestureEvent* event)
{
    switch (event->gestureType()) {
    case Qt::ZoomNativeGesture:
        // The value is the change in scale since the last event; 0.05 multiplies the radius by
        // 1.05.
        syntheticStep(event->position(), 1.0 + event->value(), 0.0);
        break;
    case Qt::RotateNativeGesture:
        // Qt reports degrees, counter-clockwise positive; the recognisers turn clockwise.
        syntheticStep(event->position(), 1.0, -event->value() * M_PI / 180.0);
        break;
    case Qt::EndNativeGesture:
        endSyntheticGesture();
        break;
    default:
        break;
    }
    event->accept();
}

void ViewHost::wheelEvent(QWheelEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const QPoint delta = event->angleDelta();
    // Some systems turn a Shift+wheel into a horizontal scroll.
    const double notches = (delta.y() != 0 ? delta.y() : delta.x()) / 120.0;
    // While the mouse finger is down, the wheel scrolls on instead of adding fingers.
    if (notches == 0.0 || m_mouseDown) {
        event->ignore();
        return;
    }
    if (modifiers.testFlag(Qt::ControlModifier)) {
        // Two notches scale the radius by 1.21; one notch back scales it by about 0.909.
        syntheticStep(event->position(), std::pow(kWheelZoomStep, notches), 0.0);
    } else if (modifiers.testFlag(Qt::ShiftModifier)) {
        syntheticStep(event->position(), 1.0, notches * kWheelRotationStep);
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

std::vector<TouchPoint> ViewHost::syntheticTouches() const
{
    // The fingers stand opposite each other about the centre, twice the radius apart. At angle 0,
    // radius 50 and centre (100, 100) they are at (50, 100) and (150, 100).
    const QPointF arm(std::cos(m_syntheticAngle) * m_syntheticRadius,
        std::sin(m_syntheticAngle) * m_syntheticRadius);
    return { { kSyntheticFirstId, m_syntheticCenter - arm },
        { kSyntheticSecondId, m_syntheticCenter + arm } };
}

void ViewHost::syntheticStep(QPointF center, double scaleFactor, double rotation)
{
    // A zero, negative or non-finite factor would leave the radius at zero, negative or NaN.
    if (!std::isfinite(scaleFactor) || scaleFactor <= 0.0 || !std::isfinite(rotation))
        return;
    if (!m_syntheticActive) {
        // The step is dropped, and no gesture is started.
        if (m_dispatcher.isTracking())
            return; // fingers or the mouse are already down
        m_syntheticActive = true;
        m_syntheticCenter = center;
        m_syntheticRadius = kSyntheticRadius;
        m_syntheticAngle = 0.0;
        // The fingers begin at the start position, so even the first step arrives as a movement.
        m_dispatcher.touchesBegan(syntheticTouches());
    }
    // Factors multiply and angles add, so successive steps build on each other.
    m_syntheticRadius *= scaleFactor;
    m_syntheticAngle += rotation;
    m_dispatcher.touchesMoved(syntheticTouches());
    m_syntheticIdle.start();
}

void ViewHost::setSyntheticIdleDelay(int milliseconds)
{
    m_syntheticIdle.setInterval(milliseconds);
}

void ViewHost::endSyntheticGesture()
{
    // The timer is stopped even when no gesture is active, so no leftover timeout follows.
    m_syntheticIdle.stop();
    if (!m_syntheticActive)
        return;
    m_syntheticActive = false;
    // The fingers lift where the last step left them.
    m_dispatcher.touchesEnded(syntheticTouches());
}
