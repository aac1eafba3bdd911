#pragma once

#include "platform/view/touchdispatcher.h"
#include "platform/view/viewpainter.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QNativeGestureEvent;
class QTouchEvent;
class View;

// The widget that shows a root view and turns Qt's input into touches for the recognisers:
// the left mouse button is one finger, touch screens give real fingers, native zoom and rotate
// gestures (touch pads) become a two-finger pinch or rotation, and on a desktop without touch
// Ctrl+wheel stands in for a pinch and Shift+wheel for a rotation (two fingers about the
// pointer that lift a moment after the wheel stops).
// The root's frame follows the widget's size unless that is turned off. The widget paints the
// tree with transient views included and lays it out before each paint; it repaints only the
// boxes the views report as changed, and draws only the views that meet them.
class ViewHost : public QWidget
{
    Q_OBJECT

public:
    // The synthetic fingers of the wheel and native gestures.
    static constexpr double kSyntheticRadius = 50.0; // each finger's distance from the pointer
    static constexpr double kWheelZoomStep = 1.1; // scale per wheel notch (120 units)
    static constexpr double kWheelRotationStep = 0.0872664626; // 5 degrees per notch
    static constexpr int kSyntheticIdleMs = 300; // fingers lift after this pause
    // Repaints cover each changed box and this many pixels around it; a region of more boxes
    // than kMaxPaintAreas is painted as one box.
    static constexpr int kAreaMargin = 2;
    static constexpr int kMaxPaintAreas = 8;

    explicit ViewHost(QWidget* parent = nullptr);
    ~ViewHost() override;

    void setRootView(const std::shared_ptr<View>& root);
    [[nodiscard]] std::shared_ptr<View> rootView() const { return m_root; }
    void setRootFollowsSize(bool follows);
    [[nodiscard]] TouchDispatcher& dispatcher() { return m_dispatcher; }
    // Lifts the synthetic fingers of a wheel or native gesture now instead of after the pause.
    void endSyntheticGesture();
    // The pause after which the synthetic fingers lift (kSyntheticIdleMs unless changed).
    void setSyntheticIdleDelay(int milliseconds);

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void handleTouch(QTouchEvent* event);
    void handleNativeGesture(QNativeGestureEvent* event);
    void syntheticStep(QPointF center, double scaleFactor, double rotation);
    [[nodiscard]] std::vector<TouchPoint> syntheticTouches() const;
    void fitRoot();
    void updateArea(const QRectF& area);

    std::shared_ptr<View> m_root;
    TouchDispatcher m_dispatcher;
    ViewPainter m_painter;
    QTimer m_syntheticIdle;
    QPointF m_syntheticCenter;
    double m_syntheticRadius = kSyntheticRadius;
    double m_syntheticAngle = 0.0;
    bool m_syntheticActive = false;
    bool m_rootFollowsSize = true;
    bool m_mouseDown = false;
};
