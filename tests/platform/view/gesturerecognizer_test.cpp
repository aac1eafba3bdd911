#include "platform/view/button.h"
#include "platform/view/gesturerecognizer.h"
#include "platform/view/touchdispatcher.h"
#include "platform/view/view.h"
#include "support/gesturelog.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using States = std::vector<GestureState>;
constexpr auto Began = GestureState::Began;
constexpr auto Changed = GestureState::Changed;
constexpr auto Ended = GestureState::Ended;
constexpr auto Cancelled = GestureState::Cancelled;

// A canvas with one element and a handle on the element's corner.
class GestureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        canvas = std::make_shared<View>(QRectF(0, 0, 400, 300));
        element = std::make_shared<View>(QRectF(100, 100, 100, 50));
        handle = std::make_shared<View>(QRectF(85, 35, 30, 30)); // centred on (100, 50)
        canvas->addSubview(element);
        element->addSubview(handle);
        dispatcher.setRootView(canvas);
    }

    void drag(QPointF from, QPointF to, int steps = 4)
    {
        dispatcher.press(from);
        for (int i = 1; i <= steps; ++i)
            dispatcher.move(from + (to - from) * (double(i) / steps));
        dispatcher.release(to);
    }

    std::shared_ptr<View> canvas;
    std::shared_ptr<View> element;
    std::shared_ptr<View> handle;
    TouchDispatcher dispatcher;
};

} // namespace

TEST_F(GestureTest, ATapGoesToTheNearestTapRecognizer)
{
    GestureLog elementTaps;
    GestureLog canvasTaps;
    attachLogged<TapGestureRecognizer>(*element, elementTaps);
    attachLogged<TapGestureRecognizer>(*canvas, canvasTaps);

    dispatcher.press(QPointF(150, 120));
    dispatcher.move(QPointF(153, 122)); // a little wobble is still a tap
    dispatcher.release(QPointF(153, 122));
    EXPECT_EQ(elementTaps.states, States({ Ended }));
    EXPECT_TRUE(canvasTaps.states.empty());

    dispatcher.press(QPointF(20, 20)); // outside the element: the canvas's own
    dispatcher.release(QPointF(20, 20));
    EXPECT_EQ(canvasTaps.states, States({ Ended }));
    EXPECT_EQ(dispatcher.hitView(), canvas);
}

TEST_F(GestureTest, APanBeginsAfterASmallMovementAndBeatsTheTap)
{
    GestureLog taps;
    GestureLog pans;
    attachLogged<TapGestureRecognizer>(*element, taps);
    attachLogged<PanGestureRecognizer>(*element, pans, [this](PanGestureRecognizer& pan) {
        return pan.translation(canvas.get()).x();
    });

    dispatcher.press(QPointF(120, 120));
    dispatcher.move(QPointF(129, 120)); // below the threshold: nothing yet
    EXPECT_TRUE(pans.states.empty());
    dispatcher.move(QPointF(132, 120));
    dispatcher.move(QPointF(150, 120));
    dispatcher.release(QPointF(160, 120));
    EXPECT_EQ(pans.states, States({ Began, Changed, Ended }));
    EXPECT_EQ(pans.values, std::vector<double>({ 12, 30, 40 }));
    EXPECT_TRUE(taps.states.empty());
}

TEST_F(GestureTest, AHandlesPanWinsOverItsElementsPan)
{
    GestureLog handlePans;
    GestureLog elementPans;
    attachLogged<PanGestureRecognizer>(*handle, handlePans);
    attachLogged<PanGestureRecognizer>(*element, elementPans);

    drag(QPointF(198, 148), QPointF(240, 180)); // the handle's part inside the element
    EXPECT_EQ(handlePans.states, States({ Began, Changed, Changed, Changed, Ended }));
    EXPECT_TRUE(elementPans.states.empty());

    handlePans.states.clear();
    drag(QPointF(205, 155), QPointF(240, 180)); // the handle's part outside: nothing is hit
    EXPECT_TRUE(handlePans.states.empty());
    EXPECT_TRUE(elementPans.states.empty());

    drag(QPointF(120, 120), QPointF(160, 120));
    EXPECT_EQ(elementPans.states.front(), Began);
}

TEST_F(GestureTest, PanTranslationFollowsTheViewsRotationAndCanBeReset)
{
    element->setTransform(QTransform().rotate(90));
    auto pan = std::make_shared<PanGestureRecognizer>();
    std::vector<QPointF> inElement;
    pan->setAction([&](GestureRecognizer&) {
        inElement.push_back(pan->translation(element.get()));
        pan->setTranslation(QPointF(), element.get()); // increments from here on
    });
    element->addGestureRecognizer(pan);

    dispatcher.press(QPointF(150, 125));
    dispatcher.move(QPointF(150, 145)); // 20 down on screen is 20 along the turned x axis
    dispatcher.move(QPointF(140, 145)); // 10 left on screen is 10 along the turned y axis
    dispatcher.release(QPointF(140, 145));
    ASSERT_EQ(inElement.size(), 3u);
    EXPECT_NEAR(inElement[0].x(), 20, 1e-9);
    EXPECT_NEAR(inElement[0].y(), 0, 1e-9);
    EXPECT_NEAR(inElement[1].x(), 0, 1e-9);
    EXPECT_NEAR(inElement[1].y(), 10, 1e-9);
    EXPECT_NEAR(inElement[2].x(), 0, 1e-9);
}

TEST_F(GestureTest, PanLocationIsInTheAskedView)
{
    auto pan = std::make_shared<PanGestureRecognizer>();
    QPointF location;
    pan->setAction(
        [&](GestureRecognizer& recognizer) { location = recognizer.location(element.get()); });
    element->addGestureRecognizer(pan);
    drag(QPointF(110, 110), QPointF(130, 140));
    EXPECT_EQ(location, QPointF(30, 40));
}

TEST_F(GestureTest, PinchScaleAccumulatesAndCanBeReset)
{
    GestureLog pinches;
    auto pinch = attachLogged<PinchGestureRecognizer>(
        *element, pinches, [](PinchGestureRecognizer& p) { return p.scale(); });
    dispatcher.touchesBegan({ { 1, QPointF(110, 125) }, { 2, QPointF(190, 125) } }); // 80 apart
    dispatcher.touchesMoved({ { 1, QPointF(100, 125) }, { 2, QPointF(200, 125) } }); // 100
    dispatcher.touchesMoved({ { 1, QPointF(90, 125) }, { 2, QPointF(210, 125) } }); // 120
    pinch->setScale(1.0);
    dispatcher.touchesMoved({ { 1, QPointF(80, 125) }, { 2, QPointF(220, 125) } }); // 140
    dispatcher.touchesEnded({ { 1, QPointF(80, 125) } });
    dispatcher.touchesEnded({ { 2, QPointF(220, 125) } });
    EXPECT_EQ(pinches.states, States({ Began, Changed, Changed, Ended }));
    ASSERT_EQ(pinches.values.size(), 4u);
    EXPECT_DOUBLE_EQ(pinches.values[0], 1.25);
    EXPECT_DOUBLE_EQ(pinches.values[1], 1.5);
    EXPECT_DOUBLE_EQ(pinches.values[2], 140.0 / 120.0);
}

TEST_F(GestureTest, RotationResetByItsActionGivesIncrements)
{
    GestureLog pinches;
    attachLogged<PinchGestureRecognizer>(*element, pinches);
    auto rotation = std::make_shared<RotationGestureRecognizer>();
    double total = 0.0;
    int events = 0;
    rotation->setAction([&](GestureRecognizer&) {
        total += rotation->rotation();
        ++events;
        rotation->setRotation(0.0);
    });
    element->addGestureRecognizer(rotation);

    const QPointF middle(150, 125);
    auto fingers = [&](double angle) {
        const QPointF arm(std::cos(angle) * 40, std::sin(angle) * 40);
        return std::vector<TouchPoint>({ { 1, middle - arm }, { 2, middle + arm } });
    };
    dispatcher.touchesBegan(fingers(0));
    for (int step = 1; step <= 5; ++step)
        dispatcher.touchesMoved(fingers(0.1 * step));
    dispatcher.touchesEnded(fingers(0.5));
    EXPECT_EQ(events, 6); // began, four changes, ended
    EXPECT_NEAR(total, 0.5, 1e-9);
    EXPECT_TRUE(pinches.states.empty()); // the distance never changed
}

TEST_F(GestureTest, RotationKeepsCountingAcrossTheHalfTurn)
{
    auto rotation = std::make_shared<RotationGestureRecognizer>();
    double last = 0.0;
    rotation->setAction([&](GestureRecognizer&) { last = rotation->rotation(); });
    element->addGestureRecognizer(rotation);
    const QPointF middle(150, 125);
    auto fingers = [&](double angle) {
        const QPointF arm(std::cos(angle) * 40, std::sin(angle) * 40);
        return std::vector<TouchPoint>({ { 1, middle - arm }, { 2, middle + arm } });
    };
    dispatcher.touchesBegan(fingers(3.0));
    dispatcher.touchesMoved(fingers(3.1));
    dispatcher.touchesMoved(fingers(3.3)); // past pi: the line's angle wraps to -2.98
    EXPECT_NEAR(last, 0.3, 1e-9);
    dispatcher.touchesCancelled();
}

TEST_F(GestureTest, CancellationAndRemovalEndAGestureAsCancelled)
{
    GestureLog pans;
    attachLogged<PanGestureRecognizer>(*element, pans);
    dispatcher.press(QPointF(120, 120));
    dispatcher.move(QPointF(140, 120));
    dispatcher.touchesCancelled();
    EXPECT_EQ(pans.states, States({ Began, Cancelled }));

    pans.states.clear();
    dispatcher.press(QPointF(120, 120));
    dispatcher.move(QPointF(140, 120));
    element->removeFromSuperview(); // an element that takes itself off mid-drag
    dispatcher.move(QPointF(150, 120));
    dispatcher.release(QPointF(150, 120));
    EXPECT_EQ(pans.states, States({ Began, Cancelled }));
}

TEST_F(GestureTest, DisabledRecognizersAndInertViewsStayOut)
{
    GestureLog elementPans;
    GestureLog canvasPans;
    auto pan = attachLogged<PanGestureRecognizer>(*element, elementPans);
    attachLogged<PanGestureRecognizer>(*canvas, canvasPans);
    pan->setEnabled(false);
    drag(QPointF(120, 120), QPointF(160, 120));
    EXPECT_TRUE(elementPans.states.empty());
    EXPECT_EQ(canvasPans.states.front(), Began);

    pan->setEnabled(true);
    canvasPans.states.clear();
    element->setUserInteractionEnabled(false); // touches fall through to the canvas
    drag(QPointF(120, 120), QPointF(160, 120));
    EXPECT_TRUE(elementPans.states.empty());
    EXPECT_EQ(canvasPans.states.front(), Began);
}

TEST_F(GestureTest, AButtonRunsItsTapActionAndItsOwnPanTakesADrag)
{
    auto button = std::make_shared<Button>(QRectF(10, 10, 30, 30));
    int taps = 0;
    button->setTapAction([&] { ++taps; });
    GestureLog pans;
    attachLogged<PanGestureRecognizer>(*button, pans);
    GestureLog canvasTaps;
    attachLogged<TapGestureRecognizer>(*canvas, canvasTaps);
    canvas->addSubview(button);

    dispatcher.press(QPointF(20, 20));
    dispatcher.release(QPointF(20, 20));
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(canvasTaps.states.empty());
    drag(QPointF(20, 20), QPointF(60, 20));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(pans.states.front(), Began);
}
