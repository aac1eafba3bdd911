/*
 * Tests Animator. With AnimationSpeed instant, animate and animateSpring set their end state at
 * once, but their completions run later, in start order, and never once their context object is
 * gone. The ease curves and spring are checked at their ends and midpoints. With instant speed
 * off, presenting and dismissing a full-screen sheet runs real transitions through to their
 * completion hooks.
 */
#include "platform/ui/animationspeed.h"
#include "platform/ui/animator.h"
#include "platform/ui/window.h"
#include "uikit_test_screens.h"

#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

class AnimatorTest : public ::testing::Test
{
protected:
    // Turns instant animation back on after each test, because one test switches it off and the
    // others expect it on.
    void TearDown() override { AnimationSpeed::setInstant(true); }
};

TEST_F(AnimatorTest, InstantAnimationsEndAtOnceButCompleteLaterInStartOrder)
{
    ASSERT_TRUE(AnimationSpeed::isInstant()); // the test main switches it on
    QObject context;
    QStringList order;
    QList<qreal> steps;
    Animator::Options slow;
    slow.duration = 2.0;
    slow.delay = 1.0;
    Animator::animate(
        &context,
        slow,
        [&](qreal t) { steps.append(t); },
        [&](bool finished) {
            order << (finished ? QStringLiteral("slow") : QStringLiteral("slow-cut"));
        });
    Animator::Options quick;
    quick.duration = 0.1;
    Animator::animate(&context, quick, {}, [&](bool) { order << QStringLiteral("quick"); });
    Animator::animateSpring(
        &context, 0.4, 0.8, 0.5, {}, [&](bool) { order << QStringLiteral("spring"); });
    // Despite the 1 s delay and 2 s duration, the step function receives only the end value 1.0.
    EXPECT_EQ(steps, QList<qreal> { 1.0 }); // the end state is set at once
    EXPECT_TRUE(order.isEmpty()); // completions never run inside the call
    // The completions are queued, so draining events runs all three, with finished true for the
    // slow one.
    drainEvents();
    EXPECT_EQ(order,
        (QStringList {
            QStringLiteral("slow"), QStringLiteral("quick"), QStringLiteral("spring") }));
}

TEST_F(AnimatorTest, ACompletionDiesWithItsContext)
{
    bool completed = false;
    {
        QObject context;
        Animator::animate(&context, {}, {}, [&](bool) { completed = true; });
    }
    // The context was destroyed at the closing brace before events drained, so its completion
    // never runs.
    drainEvents();
    EXPECT_FALSE(completed);
}

TEST_F(AnimatorTest, CurvesStartAtZeroEndAtOneAndBendTheirWay)
{
    for (AnimationCurve curve : { AnimationCurve::Linear,
             AnimationCurve::EaseIn,
             AnimationCurve::EaseOut,
             AnimationCurve::EaseInOut }) {
        EXPECT_NEAR(Animator::ease(curve, 0), 0, 1e-6);
        EXPECT_NEAR(Animator::ease(curve, 1), 1, 1e-6);
    }
    EXPECT_LT(Animator::ease(AnimationCurve::EaseIn, 0.5), 0.5);
    EXPECT_GT(Animator::ease(AnimationCurve::EaseOut, 0.5), 0.5);
    EXPECT_NEAR(Animator::ease(AnimationCurve::EaseInOut, 0.5), 0.5, 1e-6);
    // With these arguments, spring gives exactly 1.0 when its last argument is 1.0, and 0 within
    // 1e-9 when it is 0.0.
    EXPECT_DOUBLE_EQ(Animator::spring(0.8, 0.5, 0.4, 1.0), 1.0);
    EXPECT_NEAR(Animator::spring(0.8, 0.5, 0.4, 0.0), 0.0, 1e-9);
}

TEST_F(AnimatorTest, RealTransitionsRunToTheEndWithTheirHooks)
{
    AnimationSpeed::setInstant(false);
    QStringList journal;
    Window window;
    auto* root = new JournalVC(QStringLiteral("A"), &journal);
    window.setRootViewController(root);
    window.makeKeyAndVisible();
    auto* sheet = new JournalVC(QStringLiteral("B"), &journal);
    sheet->setModalPresentationStyle(PresentationStyle::FullScreen);
    bool presented = false;
    root->present(sheet, Animated::Yes, [&] { presented = true; });
    EXPECT_FALSE(sheet->hasAppeared());
    // Presenting with instant speed off waits for a real transition, up to 30 s; the sheet has not
    // appeared before it completes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return presented; }, 30'000));
    EXPECT_TRUE(sheet->hasAppeared());
    EXPECT_EQ(sheet->view()->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));
    bool dismissed = false;
    root->dismiss(Animated::Yes, [&] { dismissed = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return dismissed; }, 30'000));
    EXPECT_TRUE(root->hasAppeared());
    // After the dismissal, the root's didAppear is the last entry in the journal.
    EXPECT_EQ(journal.last(), QStringLiteral("A.didAppear"));
}

} // namespace
