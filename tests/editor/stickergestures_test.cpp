// The element's gestures, driven through the host widget with mouse events and through the
// touch dispatcher with several fingers, as a person would touch the canvas.
#include "editor/editmenu.h"
#include "editortestsupport.h"
#include "platform/view/button.h"
#include "platform/view/dashedlineview.h"
#include "platform/view/viewpainter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTest>

#include <cmath>
#include <gtest/gtest.h>

namespace {
// The element of the worked examples: bounds 100 x 50 centred in the 400 x 300 canvas.
const QRectF kElementFrame(150, 125, 100, 50);
// The middle of kElementFrame.
const QPointF kCenter(200, 150);
// A direction from the centre that passes through the bottom-right handle.
const QPointF kDiagonal(0.96, 0.28);

// kDiagonal has length 1 (0.96² + 0.28² = 1), so `distance` is the exact distance from the centre.
// For example, 50 gives (248, 164).
QPointF fromCenter(qreal distance)
{
    return kCenter + kDiagonal * distance;
}

// For a pure rotation, m11 is cos and m12 is sin, so atan2 returns the angle in radians.
double rotationOf(const QTransform& transform)
{
    return std::atan2(transform.m12(), transform.m11());
}

class StickerGestures : public testing::Test
{
protected:
    void SetUp() override
    {
        // Each test gets a fresh image element whose delegate records every call by name.
        element = addImageElement(*canvas.canvas, kElementFrame);
        element->setDelegate(&delegate);
    }
    // EditMenu is shared across tests, so it is hidden here to keep one test's menu from reaching
    // the next.
    void TearDown() override { EditMenu::shared()->hideMenu(); }

    [[nodiscard]] int guideLinesOnCanvas() const
    {
        // Counts only DashedLineView children: four while a gesture runs, none after.
        int count = 0;
        for (const auto& view : canvas.canvas->subviews())
            count += dynamic_cast<DashedLineView*>(view.get()) != nullptr;
        return count;
    }

    CanvasHost canvas;
    RecordingDelegate delegate;
    std::shared_ptr<StickerView> element;
};

TEST_F(StickerGestures, ATapSelectsAndShowsTheActionButtonAndTheMenu)
{
    canvas.tap(kCenter);
    EXPECT_EQ(delegate.calls, QStringList { QStringLiteral("select") });
    EXPECT_EQ(element->actionButton()->superview(), canvas.canvas.get());
    EXPECT_FALSE(element->actionButton()->isHidden());
    // Left of the element: x = 150 - 25 = 125, y = 150 - 7.5. These match the "left of it"
    // geometry rule.
    EXPECT_EQ(element->actionButton()->frame(), QRectF(125, 142.5, 15, 15));
    const auto& menu = EditMenu::shared();
    EXPECT_TRUE(menu->isShownFor(element.get()));
    EXPECT_TRUE(element->isMenuVisible());
    ASSERT_EQ(menu->menuItems().size(), 2u); // an image: flip and delete, no edit
    EXPECT_EQ(menu->menuItems()[0].title, QStringLiteral("Flip"));
    EXPECT_EQ(menu->menuItems()[1].title, QStringLiteral("Delete"));
}

TEST_F(StickerGestures, ATextElementsMenuAlsoEdits)
{
    // Tapped at its middle (80, 50). Text elements get a third menu item, "Edit", which sends
    // "edit" and closes the menu.
    auto text = addTextElement(*canvas.canvas, QRectF(20, 20, 120, 60));
    text->setDelegate(&delegate);
    canvas.tap(QPointF(80, 50));
    const auto& menu = EditMenu::shared();
    ASSERT_EQ(menu->menuItems().size(), 3u);
    EXPECT_EQ(menu->menuItems()[2].title, QStringLiteral("Edit"));
    menu->itemButtons()[2]->sendTap();
    EXPECT_EQ(delegate.calls, (QStringList { QStringLiteral("select"), QStringLiteral("edit") }));
    EXPECT_FALSE(menu->isMenuVisible());
}

TEST_F(StickerGestures, SelectingTakesOtherButtonsOffTheCanvas)
{
    // Tapping another element afterwards must detach this one's action button from the canvas.
    auto other = addImageElement(*canvas.canvas, QRectF(20, 20, 60, 60));
    canvas.tap(QPointF(50, 50));
    ASSERT_EQ(other->actionButton()->superview(), canvas.canvas.get());
    canvas.tap(kCenter);
    EXPECT_EQ(other->actionButton()->superview(), nullptr);
    EXPECT_EQ(element->actionButton()->superview(), canvas.canvas.get());
}

TEST_F(StickerGestures, ACornerHandleScalesAboutTheCentreAndStopsAtTheCanvas)
{
    // The pan begins at distance 50, which becomes the reference. Later distances divide by it:
    // 100 gives 2x, 500 gives 10x (refused), and 200 gives 4x (width 400, accepted).
    canvas.press(fromCenter(35)); // on the bottom-right handle
    canvas.move(fromCenter(50)); // the pan begins here
    EXPECT_EQ(element->initialDistance(), 50.0);
    EXPECT_EQ(guideLinesOnCanvas(), 4);
    canvas.move(fromCenter(100));
    EXPECT_EQ(element->bounds().size(), QSizeF(200, 100));
    EXPECT_EQ(element->center(), kCenter);
    canvas.move(fromCenter(500)); // 1000 x 500 does not fit: the last size stays
    EXPECT_EQ(element->bounds().size(), QSizeF(200, 100));
    canvas.move(fromCenter(200)); // exactly as wide as the canvas
    EXPECT_EQ(element->bounds().size(), QSizeF(400, 200));
    canvas.release(fromCenter(200));

    // A refused size still reaches the delegate as a change.
    EXPECT_EQ(delegate.calls.count(QStringLiteral("changeScale")), 3); // the refused one too
    EXPECT_EQ(delegate.distinctCalls(),
        (QStringList { QStringLiteral("beginScale"),
            QStringLiteral("changeScale"),
            QStringLiteral("endScale") }));
    // The old frame reported is the one from before the gesture began.
    EXPECT_EQ(delegate.lastOldFrame, kElementFrame);
    EXPECT_EQ(guideLinesOnCanvas(), 0);
}

TEST_F(StickerGestures, ScalingDownStopsAtTheSmallestGrabbableSize)
{
    canvas.press(fromCenter(35));
    canvas.move(fromCenter(50));
    // 1/50 of 100 x 50 would be 2 x 1. The minimum holds the short side at 25, giving 50 x 25.
    canvas.move(fromCenter(1)); // a fiftieth of the size would be 2 x 1
    canvas.release(fromCenter(1));
    EXPECT_EQ(element->bounds().size(), QSizeF(50, 25));
    EXPECT_GE(element->contentView()->bounds().width(), 13.0);
}

TEST_F(StickerGestures, AWidthStretchKeepsTheHeight)
{
    // The right-hand side handle, then straight out to the right.
    canvas.drag({ QPointF(246, 150), QPointF(260, 150), QPointF(300, 150), QPointF(900, 150) });
    EXPECT_EQ(element->bounds().size(), QSizeF(100.0 * 100 / 60, 50));
    EXPECT_EQ(element->center(), kCenter);
}

TEST_F(StickerGestures, AMoveFollowsTheFingerAndIsClamped)
{
    // Movement counts from where the pan begins, at +20, so reaching +(60, 30) moves the centre by
    // (40, 30).
    canvas.drag({ kCenter, kCenter + QPointF(20, 0), kCenter + QPointF(60, 30) });
    EXPECT_EQ(element->center(), kCenter + QPointF(40, 30));
    EXPECT_EQ(delegate.lastOldFrame, kElementFrame);
    EXPECT_EQ(delegate.distinctCalls(),
        (QStringList { QStringLiteral("beginMoving"),
            QStringLiteral("changeMoving"),
            QStringLiteral("endMoving") }));

    const QPointF start = element->center();
    // Starting from (240, 180), the far jump is clamped to 400 + 100/4 = 425 and 300 + 50/4 =
    // 312.5.
    canvas.drag({ start, start + QPointF(20, 0), start + QPointF(1000, 1000) });
    EXPECT_EQ(element->center(), QPointF(425, 312.5)); // W + w/4, H + h/4
}

TEST_F(StickerGestures, AnUnselectedElementIgnoresAPan)
{
    // With handles off, a drag neither moves the element nor reaches the delegate.
    element->setShowEditingHandlers(false);
    canvas.drag({ kCenter, kCenter + QPointF(30, 0), kCenter + QPointF(80, 0) });
    EXPECT_EQ(element->center(), kCenter);
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(StickerGestures, APinchClampsEachAxisToTheCanvas)
{
    TouchDispatcher& touch = canvas.host.dispatcher();
    // The fingers start 20 apart; 100 apart only begins the pinch. At 200 apart the factor is
    // 200/20 = 10, so 1000 x 500 is clamped per axis to 400 x 300.
    touch.touchesBegan({ { 1, kCenter - QPointF(10, 0) }, { 2, kCenter + QPointF(10, 0) } });
    touch.touchesMoved({ { 1, kCenter - QPointF(50, 0) }, { 2, kCenter + QPointF(50, 0) } });
    EXPECT_EQ(element->bounds().size(), QSizeF(100, 50)); // the pinch has only begun
    touch.touchesMoved({ { 1, kCenter - QPointF(100, 0) }, { 2, kCenter + QPointF(100, 0) } });
    touch.touchesEnded({ { 1, kCenter - QPointF(100, 0) }, { 2, kCenter + QPointF(100, 0) } });
    EXPECT_EQ(element->bounds().size(), QSizeF(400, 300)); // scale 10, each axis on its own
    EXPECT_EQ(delegate.distinctCalls(),
        (QStringList { QStringLiteral("beginScale"),
            QStringLiteral("changeScale"),
            QStringLiteral("endScale") }));
}

TEST_F(StickerGestures, TwoFingersTurnByTheSumOfTheSteps)
{
    TouchDispatcher& touch = canvas.host.dispatcher();
    // Two fingers 80 apart on opposite sides of the centre, turned by `angle`.
    const auto fingers = [](double angle) {
        const QPointF arm(40 * std::cos(angle), 40 * std::sin(angle));
        return std::vector<TouchPoint> { { 1, kCenter - arm }, { 2, kCenter + arm } };
    };
    touch.touchesBegan(fingers(0));
    // Five steps of 0.1 radians must add up to a total turn of 0.5.
    for (int step = 1; step <= 5; ++step)
        touch.touchesMoved(fingers(0.1 * step));
    touch.touchesEnded(fingers(0.5));
    EXPECT_NEAR(rotationOf(element->transform()), 0.5, 1e-9);
    EXPECT_EQ(delegate.lastOldTransform, QTransform());
    EXPECT_EQ(delegate.distinctCalls(),
        (QStringList { QStringLiteral("beginRotating"),
            QStringLiteral("changeRotating"),
            QStringLiteral("endRotating") }));
    // The recogniser's own rotation is back at 0 after the gesture.
    EXPECT_EQ(element->rotateFingureGesture()->rotation(), 0.0);
}

TEST_F(StickerGestures, TheActionButtonTurnsTheElementWithTheFinger)
{
    canvas.tap(kCenter);
    // The button sits left of the element, at about angle pi from the centre.
    const QPointF button = element->actionButton()->frame().center(); // left of the element
    const auto at = [](double angle) {
        return kCenter + QPointF(80 * std::cos(angle), 80 * std::sin(angle));
    };
    canvas.press(button);
    // The first move only sets the reference angle. The second move turns 0.5 radians, the
    // difference between pi + 0.2 and pi - 0.3.
    canvas.move(at(M_PI - 0.3)); // begins: no jump, whatever the angle of the finger
    EXPECT_NEAR(rotationOf(element->transform()), 0.0, 1e-6);
    canvas.move(at(M_PI + 0.2));
    EXPECT_NEAR(rotationOf(element->transform()), 0.5, 1e-5);
    canvas.release(at(M_PI + 0.2));
    EXPECT_EQ(delegate.calls.last(), QStringLiteral("endRotating"));
    // The button moved with the element's new upright box.
    EXPECT_EQ(element->actionButton()->frame().right(), element->frame().left() - 10);
}

TEST_F(StickerGestures, ACancelledGestureLeavesNoGuidesAndSendsNoEnd)
{
    TouchDispatcher& touch = canvas.host.dispatcher();
    // Pressing and moving on the body starts a move and raises the four guides.
    touch.press(kCenter);
    touch.move(kCenter + QPointF(30, 0));
    ASSERT_EQ(guideLinesOnCanvas(), 4);
    // A cancel must remove the guides without sending "endMoving".
    touch.touchesCancelled();
    EXPECT_EQ(guideLinesOnCanvas(), 0);
    EXPECT_FALSE(delegate.calls.contains(QStringLiteral("endMoving")));
}

TEST_F(StickerGestures, AnElementTakenOffMidGestureTakesItsGuidesAlong)
{
    TouchDispatcher& touch = canvas.host.dispatcher();
    touch.press(kCenter);
    touch.move(kCenter + QPointF(30, 0));
    ASSERT_EQ(guideLinesOnCanvas(), 4);
    // Once the element is detached, later moves and the release must clear its guides and send no
    // end.
    element->removeFromSuperview(); // as undoing its addition does while the finger is down
    touch.move(kCenter + QPointF(60, 0));
    touch.release(kCenter + QPointF(60, 0));
    EXPECT_EQ(guideLinesOnCanvas(), 0);
    EXPECT_FALSE(delegate.calls.contains(QStringLiteral("endMoving")));
}

TEST_F(StickerGestures, FlipMirrorsTheContentAndTwiceRestoresIt)
{
    // The first flip reports the old identity transform and a mirrored content transform at flip
    // time.
    element->flipSticker();
    EXPECT_EQ(
        delegate.calls, (QStringList { QStringLiteral("beginFlip"), QStringLiteral("flip") }));
    EXPECT_EQ(delegate.lastOldTransform, QTransform());
    EXPECT_EQ(delegate.contentTransformAtFlip, QTransform::fromScale(-1, 1));
    // A second flip during the first animation must restore the content to identity. The element's
    // own transform never changes.
    element->flipSticker(); // before the first animation has ended
    QCoreApplication::processEvents();
    EXPECT_EQ(delegate.lastOldTransform, QTransform::fromScale(-1, 1));
    EXPECT_EQ(element->contentView()->transform(), QTransform());
    EXPECT_EQ(element->transform(), QTransform()); // the element itself never mirrors
}

TEST_F(StickerGestures, DeleteFromTheMenuLeavesTheActionButtonBehind)
{
    canvas.tap(kCenter);
    const auto& menu = EditMenu::shared();
    // The second menu item is Delete. The element leaves the canvas but its action button stays;
    // this case pins that behaviour.
    menu->itemButtons()[1]->sendTap();
    EXPECT_EQ(delegate.calls.last(), QStringLiteral("remove"));
    EXPECT_EQ(element->superview(), nullptr);
    EXPECT_EQ(element->actionButton()->superview(), canvas.canvas.get());
}

TEST_F(StickerGestures, TheMenuSettlesOverTheElementAndGoesWithTheHandles)
{
    // A 1 ms settle delay makes the menu's second placement happen almost at once.
    element->configuration()->menuSettleMs = 1;
    canvas.tap(kCenter);
    const auto& menu = EditMenu::shared();
    // The menu is placed again a moment after it shows.
    const auto settled = [&] {
        // Settled means centred over x 200, with the arrow's tip 5 above the element's top at y
        // 120, within half a point either way.
        const QRectF frame = menu->menuFrame();
        return std::abs(frame.center().x() - kCenter.x()) < 0.5
            && std::abs(frame.bottom() - (kElementFrame.top() - 5)) < 0.5; // the arrow's tip
    };
    EXPECT_TRUE(QTest::qWaitFor(settled, 30'000));
    // Hiding the handles must also hide the menu.
    element->setShowEditingHandlers(false);
    EXPECT_FALSE(menu->isMenuVisible());
}

TEST_F(StickerGestures, GuidesAndHandlesNeverReachAnImage)
{
    canvas.press(fromCenter(35));
    canvas.move(fromCenter(50)); // the guides are up while the gesture runs
    ASSERT_EQ(guideLinesOnCanvas(), 4);
    // The same canvas is rendered twice, without and with transient views, while the guides are
    // up.
    const QImage exported = ViewPainter(ViewPainter::Transient::Exclude).render(*canvas.canvas);
    const QImage screen = ViewPainter(ViewPainter::Transient::Include).render(*canvas.canvas);
    canvas.release(fromCenter(50));
    // The static vertical guide runs down the middle of the canvas, through empty space.
    const QPoint onGuide(199, 2);
    // Pixel (199, 2) lies on the vertical guide: white in the export, not white on screen.
    EXPECT_EQ(exported.pixelColor(onGuide), QColor(Qt::white));
    EXPECT_NE(screen.pixelColor(onGuide), QColor(Qt::white));
    // Nor the border: the element's edge is white in the image (its picture is empty).
    EXPECT_EQ(exported.pixelColor(QPoint(151, 150)), QColor(Qt::white));
    EXPECT_NE(screen.pixelColor(QPoint(151, 150)), QColor(Qt::white));
}
} // namespace
