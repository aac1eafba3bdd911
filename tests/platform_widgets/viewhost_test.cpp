/*
 * Drives a ViewHost widget with synthetic Qt input and checks which gestures the recognizers on
 * one child view report. The fixture builds a 400 by 300 canvas holding one element, shows the
 * host, and offers a helper that sends a single wheel event at the element's centre. Each test
 * attaches recognizers through attachLogged, sends mouse, wheel or touch input, and compares the
 * logged states and values.
 */
#include "platform/view/gesturerecognizer.h"
#include "platform/view/view.h"
#include "platform/widgets/viewhost.h"
#include "support/gesturelog.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

using States = std::vector<GestureState>;
constexpr auto Began = GestureState::Began;
constexpr auto Changed = GestureState::Changed;
constexpr auto Ended = GestureState::Ended;

// A shown host whose canvas holds one element.
class ViewHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = std::make_shared<View>(QRectF(0, 0, 400, 300));
        // The element spans x 100 to 200 and y 100 to 150, so the mouse press at (120, 120), the
        // wheel point (150, 125) and the touch points all land on it; (150, 125) is its centre.
        element = std::make_shared<View>(QRectF(100, 100, 100, 50));
        canvas->addSubview(element);
        host.resize(400, 300);
        host.setRootView(canvas);
        host.show();
    }

    // Sends one event with only a vertical angle delta, no pixel delta and no scroll phase;
    // sendEvent delivers it synchronously, so the recognizers have reacted when it returns. A
    // delta of 120 is one standard wheel notch.
    void wheel(Qt::KeyboardModifiers modifiers, int delta)
    {
        QWheelEvent event(QPointF(150, 125),
            host.mapToGlobal(QPointF(150, 125)),
            QPoint(),
            QPoint(0, delta),
            Qt::NoButton,
            modifiers,
            Qt::NoScrollPhase,
            false);
        QApplication::sendEvent(&host, &event);
    }

    std::shared_ptr<View> canvas;
    std::shared_ptr<View> element;
    // Declared after the views, so it is destroyed before them.
    ViewHost host;
};

} // namespace

TEST_F(ViewHostTest, TheHostTurnsMouseAndModifiedWheelIntoGestures)
{
    EXPECT_EQ(canvas->frame(), QRectF(0, 0, 400, 300)); // the root follows the widget
    GestureLog pans;
    attachLogged<PanGestureRecognizer>(*element, pans);
    GestureLog pinches;
    attachLogged<PinchGestureRecognizer>(
        *element, pinches, [](PinchGestureRecognizer& p) { return p.scale(); });
    GestureLog rotations;
    attachLogged<RotationGestureRecognizer>(
        *element, rotations, [](RotationGestureRecognizer& r) { return r.rotation(); });

    QTest::mousePress(&host, Qt::LeftButton, Qt::NoModifier, QPoint(120, 120));
    QTest::mouseMove(&host, QPoint(140, 130));
    QTest::mouseMove(&host, QPoint(160, 140));
    QTest::mouseRelease(&host, Qt::LeftButton, Qt::NoModifier, QPoint(160, 140));
    // One press, two moves and a release give exactly one pan, with one Changed between Began and
    // Ended.
    EXPECT_EQ(pans.states, States({ Began, Changed, Ended }));

    // However slow the machine, the fingers stay down between two notches of one gesture.
    host.setSyntheticIdleDelay(24 * 60 * 60 * 1000);
    // The scales compound per Control notch: the first notch begins the pinch at 1.1, and the
    // second changes it to 1.1 × 1.1 = 1.21. Ending the gesture by hand then adds Ended as the
    // third entry.
    wheel(Qt::ControlModifier, 120);
    wheel(Qt::ControlModifier, 120);
    host.endSyntheticGesture();
    EXPECT_EQ(pinches.states, States({ Began, Changed, Ended }));
    ASSERT_EQ(pinches.values.size(), 3u);
    EXPECT_NEAR(pinches.values[0], 1.1, 1e-9);
    EXPECT_NEAR(pinches.values[1], 1.21, 1e-9);
    // Control notches never start a rotation.
    EXPECT_TRUE(rotations.states.empty());

    // With a 1 ms idle delay, the Shift notch's gesture ends on its own, while the wait below runs
    // the event loop.
    host.setSyntheticIdleDelay(1);
    wheel(Qt::ShiftModifier, 120);
    // The fingers lift by themselves once the wheel rests.
    EXPECT_TRUE(QTest::qWaitFor([&] { return rotations.states.size() >= 2; }, 30'000));
    // Runs any events still queued, so that a late extra state would show up in the exact
    // comparison below.
    QCoreApplication::processEvents();
    EXPECT_EQ(rotations.states, States({ Began, Ended }));
    ASSERT_FALSE(rotations.values.empty());
    // One Shift notch rotates by exactly one step.
    EXPECT_NEAR(rotations.values[0], ViewHost::kWheelRotationStep, 1e-9);
    // The rotation left the pinch log as it was.
    EXPECT_EQ(pinches.states.size(), 3u);
}

TEST_F(ViewHostTest, TheHostTurnsTouchScreenFingersIntoAPinch)
{
    GestureLog pinches;
    attachLogged<PinchGestureRecognizer>(
        *element, pinches, [](PinchGestureRecognizer& p) { return p.scale(); });
    GestureLog pans;
    attachLogged<PanGestureRecognizer>(*element, pans);

    QPointingDevice* screen = QTest::createTouchDevice();
    // The fingers start 40 px apart around x = 150 and move to 60 px apart around the same centre,
    // so the scale is 60 / 40 = 1.5.
    QTest::touchEvent(&host, screen).press(0, QPoint(130, 125)).press(1, QPoint(170, 125));
    QTest::touchEvent(&host, screen).move(0, QPoint(120, 125)).move(1, QPoint(180, 125));
    QTest::touchEvent(&host, screen).release(0, QPoint(120, 125)).release(1, QPoint(180, 125));
    // A single move between press and release logs only Began and Ended, and the first logged
    // scale is already 1.5.
    EXPECT_EQ(pinches.states, States({ Began, Ended }));
    ASSERT_FALSE(pinches.values.empty());
    EXPECT_DOUBLE_EQ(pinches.values.front(), 1.5);
    EXPECT_TRUE(pans.states.empty()); // the centroid stayed put
}
