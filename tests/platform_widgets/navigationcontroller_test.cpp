/*
 * Tests the navigation stack and the tab bar: each test starts from a shown key window whose root
 * is a navigation stack holding screen "A", then checks the order of appearance hooks the screens
 * record in the fixture's journal, who owns a pushed screen, and whether sliding screens take
 * input. drainEvents lets queued hooks and transitions run before the journal is compared. The
 * slide fixture turns real-time animation on for its tests and back to instant afterwards, so the
 * base fixture's tests run with instant animations.
 */
#include "platform/ui/animationspeed.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/tabbarcontroller.h"
#include "platform/ui/window.h"
#include "support/logcapture.h"
#include "support/taptarget.h"
#include "uikit_test_screens.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

class NavigationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<Window>();
        nav = new NavigationController(screen(QStringLiteral("A")));
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
        // Lets A finish appearing, so its own load and appear entries can be cleared from the
        // journal before any test reads it.
        drainEvents();
        journal.clear();
    }
    void TearDown() override
    {
        // The window goes before the drain so that deferred deletions of the screens it held run
        // inside this test.
        window.reset();
        drainEvents();
    }
    // Each screen starts with no owner; a push adopts it, and the pop that ends frees it.
    JournalVC* screen(const QString& name) { return new JournalVC(name, &journal); }

    // Declared before the window, so it is destroyed after it; the screens write into it until
    // they go.
    QStringList journal;
    std::unique_ptr<Window> window;
    // Owned by the window through setRootViewController, not by the fixture.
    NavigationController* nav = nullptr;
};

TEST_F(NavigationTest, PushAndPopCallTheHooksInOrder)
{
    ViewController* root = nav->topViewController();
    JournalVC* pushed = screen(QStringLiteral("B"));
    // Both modes must give the same hook order, since animations are instant in this fixture.
    for (Animated animated : { Animated::No, Animated::Yes }) {
        journal.clear();
        // A fresh B is needed on each turn because the pop of the previous turn freed it.
        pushed = screen(QStringLiteral("B"));
        nav->push(pushed, animated);
        // The top changes at once, before any hook has run.
        EXPECT_EQ(nav->topViewController(), pushed);
        drainEvents();
        // The incoming screen loads first, then both will-hooks run, then both did-hooks.
        EXPECT_EQ(journal,
            (QStringList {
                "B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear" }));
        EXPECT_TRUE(pushed->view()->isVisible());
        EXPECT_FALSE(root->view()->isVisible());
        EXPECT_EQ(pushed->view()->geometry(), nav->view()->rect());

        journal.clear();
        // A QPointer, so the check below can see that the pop freed the screen.
        QPointer<ViewController> popped(nav->popViewController(animated));
        EXPECT_EQ(popped, pushed);
        EXPECT_EQ(nav->topViewController(), root);
        drainEvents();
        EXPECT_EQ(journal,
            (QStringList { "B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear" }));
        EXPECT_TRUE(popped.isNull()); // adopted on push, freed on pop
        EXPECT_TRUE(root->view()->isVisible());
    }
    // With only the root left, a pop does nothing and returns nullptr.
    EXPECT_EQ(nav->popViewController(Animated::Yes), nullptr); // the root stays
}

TEST_F(NavigationTest, BorrowedScreensOutliveThePop)
{
    // Giving the screen a QObject parent makes the stack borrow it instead of adopting it, so the
    // pop leaves it alive and detached.
    QObject owner;
    auto* kept = new JournalVC(QStringLiteral("K"), &journal);
    kept->setParent(&owner);
    QPointer<ViewController> guard(kept);
    nav->push(kept, Animated::No);
    drainEvents();
    nav->popViewController(Animated::No);
    drainEvents();
    EXPECT_FALSE(guard.isNull());
    EXPECT_EQ(kept->parentViewController(), nullptr);
    EXPECT_EQ(kept->navigationController(), nullptr);
    nav->push(kept, Animated::No); // and can be pushed again
    drainEvents();
    EXPECT_EQ(nav->topViewController(), kept);
    // The view loads once across both pushes; the second push reuses it.
    EXPECT_EQ(journal.count(QStringLiteral("K.load")), 1);
    nav->popViewController(Animated::No);
    drainEvents();
}

TEST_F(NavigationTest, AScreenPushedAgainBeforeItsPopEndedStaysOnTheStack)
{
    for (Animated animated : { Animated::No, Animated::Yes }) {
        QPointer<ViewController> pushed(screen(QStringLiteral("B"))); // adopted by the stack
        nav->push(pushed, Animated::No);
        drainEvents();
        nav->popViewController(animated);
        // Pushed again in the same turn of the event loop, before the pop ends, even when that pop
        // is not animated; the screen must survive and show.
        nav->push(pushed, Animated::No); // the pop has not finished yet
        drainEvents();
        ASSERT_FALSE(pushed.isNull()) << int(animated);
        EXPECT_EQ(nav->topViewController(), pushed.data());
        EXPECT_TRUE(pushed->view()->isVisible());
        nav->popViewController(Animated::No);
        drainEvents();
        EXPECT_TRUE(pushed.isNull()); // a pop that ends frees it as before
    }
}

TEST_F(NavigationTest, SetViewControllersReplacesTheStack)
{
    QPointer<ViewController> oldRoot(nav->topViewController());
    JournalVC* first = screen(QStringLiteral("B"));
    JournalVC* second = screen(QStringLiteral("C"));
    // Only the new top C loads and appears; A is freed and B stays unloaded until it is shown.
    nav->setViewControllers({ first, second }, Animated::No);
    drainEvents();
    EXPECT_EQ(nav->viewControllers(), (QList<ViewController*> { first, second }));
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_EQ(journal,
        (QStringList {
            "C.load", "A.willDisappear", "C.willAppear", "A.didDisappear", "C.didAppear" }));
    EXPECT_FALSE(first->isViewLoaded()); // screens under the top load when they show

    // Returns the screens it removed: here only C, since B is the new root.
    const QList<ViewController*> popped = nav->popToRootViewController(Animated::Yes);
    drainEvents();
    EXPECT_EQ(popped.size(), 1);
    EXPECT_EQ(nav->topViewController(), first);
    EXPECT_TRUE(first->hasAppeared());
}

TEST_F(NavigationTest, PushingAScreenThatIsAlreadyShownIsRefused)
{
    JournalVC* pushed = screen(QStringLiteral("B"));
    nav->push(pushed, Animated::No);
    // Captures log output from the second push onward, so only its warning is seen.
    LogCapture log;
    nav->push(pushed, Animated::No);
    // The refused push leaves the stack at A and B.
    EXPECT_EQ(nav->viewControllers().size(), 2);
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral(
            "Warning: Pushing a view controller that is already shown is not supported.") });
}

// Counts calls to the overridable push operation; the test checks that both push overloads reach
// it.
class SwappingNavigation : public NavigationController
{
public:
    int pushes = 0;
    void pushViewController(ViewController* screen, Animated animated) override
    {
        ++pushes;
        NavigationController::pushViewController(screen, animated);
    }
};

TEST_F(NavigationTest, PushGoesThroughTheOverridablePushOperation)
{
    auto* custom = new SwappingNavigation;
    window->setRootViewController(custom);
    custom->push(std::unique_ptr<ViewController>(screen(QStringLiteral("B"))), Animated::Yes);
    custom->push(screen(QStringLiteral("C")), Animated::Yes);
    EXPECT_EQ(custom->pushes, 2);
}

TEST_F(NavigationTest, TabBarForwardsAppearanceToTheSelectedScreenOnly)
{
    auto* tabs = new TabBarController;
    EXPECT_EQ(tabs->selectedViewController(), nullptr);
    JournalVC* home = screen(QStringLiteral("H"));
    JournalVC* projects = screen(QStringLiteral("P"));
    // Index 0 is selected by default; only H appears, and P stays unloaded until it is selected.
    tabs->setViewControllers({ home, projects });
    EXPECT_EQ(tabs->selectedIndex(), 0);
    window->setRootViewController(tabs);
    drainEvents();
    EXPECT_TRUE(journal.contains(QStringLiteral("H.didAppear")));
    EXPECT_FALSE(journal.contains(QStringLiteral("P.load")));
    journal.clear();
    // Switching tabs runs the hooks at once; the journal is read without draining events.
    tabs->setSelectedIndex(1);
    EXPECT_EQ(tabs->selectedViewController(), projects);
    EXPECT_EQ(journal,
        (QStringList {
            "H.willDisappear", "P.load", "P.willAppear", "H.didDisappear", "P.didAppear" }));
    EXPECT_EQ(home->tabBarController(), tabs);
    // An index past the last tab leaves the selection as it was.
    tabs->setSelectedIndex(7); // out of range: ignored
    EXPECT_EQ(tabs->selectedIndex(), 1);
}

class NavigationSlideTest : public NavigationTest
{
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        // Set after the base SetUp, so that A still appears instantly.
        AnimationSpeed::setInstant(false);
    }
    void TearDown() override
    {
        // Animations go back to instant before the base TearDown, so closing the window does not
        // wait on a slide.
        AnimationSpeed::setInstant(true);
        NavigationTest::TearDown();
    }
};

// From the expected counts, inputsLanded gives 3 when a target takes every input and 0 when it
// takes none.
TEST_F(NavigationSlideTest, SlidingScreensIgnoreInputUntilThePushOrPopEnds)
{
    ViewController* root = nav->topViewController();
    auto* below = new TapTarget(root->view(), QPoint(20, 20));
    // A widget of the window that is outside the transition must keep taking input while the slide
    // runs.
    auto* elsewhere = new TapTarget(window.get(), QPoint(20, 20)); // not part of the transition
    JournalVC* pushed = screen(QStringLiteral("B"));
    auto* above = new TapTarget(pushed->view(), QPoint(20, 20));

    nav->push(pushed, Animated::Yes);
    EXPECT_EQ(inputsLanded(below), 0);
    EXPECT_EQ(inputsLanded(above), 0);
    EXPECT_EQ(inputsLanded(elsewhere), 3);
    // Waits, at most 30 s, until the push ends; only then may B take input.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pushed->hasAppeared(); }, 30'000));
    EXPECT_EQ(inputsLanded(above), 3);

    nav->popViewController(Animated::Yes);
    EXPECT_EQ(inputsLanded(below), 0);
    EXPECT_EQ(inputsLanded(above), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return root->hasAppeared(); }, 30'000));
    EXPECT_EQ(inputsLanded(below), 3);
}

TEST_F(NavigationSlideTest, ASlideCutShortOrAbandonedLeavesNothingBlocked)
{
    // The cut takes the stack pointer by reference, so the destroying case can null it.
    struct Ending
    {
        const char* name;
        std::function<void(NavigationController*&)> cut;
    };
    const QList<Ending> endings {
        { "popped at once",
            [](auto*& stack) {
                stack->popViewController(Animated::No);
            } },
        { "another push at once",
            [this](auto*& stack) {
                stack->push(screen(QStringLiteral("C")), Animated::No);
            } },
        { "controller destroyed",
            [](auto*& stack) {
                delete stack;
                stack = nullptr;
            } },
    };
    for (const Ending& ending : endings) {
        // Declared inside the loop, so each ending frees its screens and controller before the
        // next begins.
        QObject owner; // everything is borrowed, so the screens outlive the controller
        auto* first = new JournalVC(QStringLiteral("A"), &journal);
        auto* second = new JournalVC(QStringLiteral("B"), &journal);
        first->setParent(&owner);
        second->setParent(&owner);
        auto* below = new TapTarget(first->view(), QPoint(20, 20));
        auto* above = new TapTarget(second->view(), QPoint(20, 20));
        // The owner also holds the stack, so clearing the window's root later does not free it.
        auto* stack = new NavigationController(first, &owner);
        window->setRootViewController(stack);
        drainEvents();

        stack->push(second, Animated::Yes);
        ASSERT_EQ(inputsLanded(below), 0) << ending.name;
        // Every ending must leave both screens taking input at once, without waiting for the
        // slide.
        ending.cut(stack);
        EXPECT_EQ(inputsLanded(below), 3) << ending.name;
        EXPECT_EQ(inputsLanded(above), 3) << ending.name;
        // The cast selects the raw-pointer overload; the root is cleared before the owner goes out
        // of scope.
        window->setRootViewController(static_cast<ViewController*>(nullptr));
        drainEvents();
    }
}

TEST_F(NavigationTest, WithInstantAnimationsNothingIsBlockedEvenRightAfterAPush)
{
    auto* below = new TapTarget(nav->topViewController()->view(), QPoint(20, 20));
    JournalVC* pushed = screen(QStringLiteral("B"));
    auto* above = new TapTarget(pushed->view(), QPoint(20, 20));
    nav->push(pushed, Animated::Yes);
    EXPECT_EQ(inputsLanded(above), 3);
    nav->popViewController(Animated::Yes);
    EXPECT_EQ(inputsLanded(below), 3);
    // Input must stay unblocked after queued events run too.
    drainEvents();
    EXPECT_EQ(inputsLanded(below), 3);
}

} // namespace
