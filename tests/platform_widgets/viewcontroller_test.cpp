/*
 * Covers the presentation layer of the view controller: views loaded on first use, window root
 * appearance, life-cycle calls for each presentation style, deferred completions, refused
 * presentations and which screens get freed, nested dismissal, page sheets closed by Escape or
 * drag, input blocked during animated transitions, replacing the root, the window list and the
 * storyboard registry. Most tests use ViewControllerTest, whose JournalVC screens all write into
 * one journal, so comparing it with an expected list checks the exact order of calls. QPointer
 * handles show whether a screen was freed once drainEvents has run deferred deletions.
 * PresentationSlideTest turns instant animation off so transitions take real time.
 */
#include "platform/ui/animationspeed.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/storyboard.h"
#include "platform/ui/tabbarcontroller.h"
#include "platform/ui/window.h"
#include "support/logcapture.h"
#include "support/taptarget.h"
#include "uikit_test_screens.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

class ViewControllerTest : public ::testing::Test
{
protected:
    // Returns a new screen with no owner; each test hands it to a window, presenter or stack, or
    // frees it itself.
    JournalVC* screen(const QString& name) { return new JournalVC(name, &journal); }

    // A shown key window with a root screen "A"; the window owns the root.
    JournalVC* showRoot()
    {
        window = std::make_unique<Window>();
        JournalVC* root = screen(QStringLiteral("A"));
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        drainEvents();
        // Clearing after the root has appeared leaves the journal with only the calls the test
        // itself causes.
        journal.clear();
        return root;
    }

    void TearDown() override
    {
        // The window is destroyed first so everything it owns is freed, then the drain runs the
        // deletions it deferred.
        window.reset();
        drainEvents();
    }

    QStringList journal;
    std::unique_ptr<Window> window;
};

TEST_F(ViewControllerTest, ViewIsBuiltOnFirstUseOnly)
{
    // A stack screen never shown in a window, so its view is built only when view() is called.
    JournalVC vc(QStringLiteral("A"), &journal);
    EXPECT_FALSE(vc.isViewLoaded());
    EXPECT_TRUE(journal.isEmpty());
    QWidget* first = vc.view();
    // The second view() call gives the same widget and writes no second "A.load".
    EXPECT_EQ(vc.view(), first);
    EXPECT_EQ(journal, QStringList { QStringLiteral("A.load") });
}

TEST_F(ViewControllerTest, WindowRootAppearsWhenShown)
{
    window = std::make_unique<Window>();
    // A new window's default size is 430 by 932.
    EXPECT_EQ(window->size(), QSize(430, 932));
    window->setRootViewController(screen(QStringLiteral("A")));
    // Setting the root already loads its view, but appearance calls wait for makeKeyAndVisible.
    EXPECT_EQ(journal, QStringList { QStringLiteral("A.load") });
    window->makeKeyAndVisible();
    EXPECT_EQ(journal,
        (QStringList { QStringLiteral("A.load"),
            QStringLiteral("A.willAppear"),
            QStringLiteral("A.didAppear") }));
    // The root's view fills the whole window.
    EXPECT_EQ(window->rootViewController()->view()->geometry(), window->rect());
}

// Expected journals for presenting "B" over root "A" and then dismissing it, one case per style.
struct StyleCase
{
    PresentationStyle style;
    QStringList presentJournal;
    QStringList dismissJournal;
};

// Used both for printing and for test names; the return after the switch covers values outside the
// listed enumerators.
std::string styleName(PresentationStyle style)
{
    switch (style) {
    case PresentationStyle::FullScreen:
        return "FullScreen";
    case PresentationStyle::OverFullScreen:
        return "OverFullScreen";
    case PresentationStyle::PageSheet:
        return "PageSheet";
    }
    return "Unknown";
}

// Lets GoogleTest print a failing case by style name.
void PrintTo(const StyleCase& c, std::ostream* out)
{
    *out << styleName(c.style);
}

class PresentationStyleTest : public ViewControllerTest,
                              public ::testing::WithParamInterface<StyleCase>
{ };

// Only a full-screen presentation makes the presenter disappear and appear again.
TEST_P(PresentationStyleTest, AppearanceCallsFollowTheStyle)
{
    JournalVC* root = showRoot();
    JournalVC* sheet = screen(QStringLiteral("B"));
    sheet->setModalPresentationStyle(GetParam().style);
    // Both links are set before present() returns, even when animated.
    root->present(sheet, Animated::Yes);
    EXPECT_EQ(root->presentedViewController(), sheet);
    EXPECT_EQ(sheet->presentingViewController(), root);
    // The journal is read only after draining, since appearance calls can arrive after present()
    // returns.
    drainEvents();
    EXPECT_EQ(journal, GetParam().presentJournal);
    EXPECT_TRUE(sheet->view()->isVisible());

    journal.clear();
    sheet->dismiss(Animated::Yes);
    drainEvents();
    EXPECT_EQ(journal, GetParam().dismissJournal);
    EXPECT_EQ(root->presentedViewController(), nullptr);
    EXPECT_TRUE(root->view()->isVisible());
}

// With FullScreen "A" disappears and reappears, its calls interleaved with B's so both will-calls
// come before both did-calls; the other two styles leave A's appearance untouched.
INSTANTIATE_TEST_SUITE_P(Styles,
    PresentationStyleTest,
    ::testing::Values(
        StyleCase { PresentationStyle::FullScreen,
            { "B.load", "A.willDisappear", "B.willAppear", "A.didDisappear", "B.didAppear" },
            { "B.willDisappear", "A.willAppear", "B.didDisappear", "A.didAppear" } },
        StyleCase { PresentationStyle::OverFullScreen,
            { "B.load", "B.willAppear", "B.didAppear" },
            { "B.willDisappear", "B.didDisappear" } },
        StyleCase { PresentationStyle::PageSheet,
            { "B.load", "B.willAppear", "B.didAppear" },
            { "B.willDisappear", "B.didDisappear" } }),
    [](const ::testing::TestParamInfo<StyleCase>& info) { return styleName(info.param.style); });

TEST_F(ViewControllerTest, FullScreenHidesThePresenterUntilDismissed)
{
    JournalVC* root = showRoot();
    JournalVC* sheet = screen(QStringLiteral("B"));
    sheet->setModalPresentationStyle(PresentationStyle::FullScreen);
    root->present(sheet, Animated::No);
    drainEvents();
    EXPECT_FALSE(root->view()->isVisible());
    sheet->dismiss(Animated::No);
    drainEvents();
    EXPECT_TRUE(root->view()->isVisible());
}

TEST_F(ViewControllerTest, CompletionsRunLaterThanTheCallAndInOrder)
{
    JournalVC* root = showRoot();
    QStringList order;
    // The same sequence runs unanimated and then animated; order is cleared at the start of each
    // pass.
    for (Animated animated : { Animated::No, Animated::Yes }) {
        order.clear();
        JournalVC* sheet = screen(QStringLiteral("B"));
        // The completion must not run inside present(), which the empty check below confirms.
        root->present(sheet, animated, [&] { order << QStringLiteral("presented"); });
        EXPECT_TRUE(order.isEmpty());
        drainEvents();
        root->dismiss(animated, [&] {
            order << QStringLiteral("dismissed");
            // Presenting again from the completion works: the links are already cleared.
            root->present(screen(QStringLiteral("C")), Animated::No, [&] {
                order << QStringLiteral("again");
            });
        });
        // The dismissal completion, and the present it makes, are still pending until the drain.
        EXPECT_EQ(order, QStringList { QStringLiteral("presented") });
        drainEvents();
        EXPECT_EQ(order,
            (QStringList { QStringLiteral("presented"),
                QStringLiteral("dismissed"),
                QStringLiteral("again") }));
        // Takes "C" away so the next pass starts with nothing presented.
        root->dismiss(Animated::No);
        drainEvents();
    }
}

TEST_F(ViewControllerTest, DismissingWithNothingPresentedStillCompletesLater)
{
    JournalVC* root = showRoot();
    bool done = false;
    // With nothing presented the completion still runs, but only after the call has returned.
    root->dismiss(Animated::Yes, [&] { done = true; });
    EXPECT_FALSE(done);
    drainEvents();
    EXPECT_TRUE(done);
}

TEST_F(ViewControllerTest, PresentingWhilePresentingIsRefused)
{
    JournalVC* root = showRoot();
    JournalVC* first = screen(QStringLiteral("B"));
    root->present(first, Animated::No);
    LogCapture log;
    bool completed = false;
    // A QPointer watches the second screen after ownership passes to present() in a unique_ptr.
    QPointer<ViewController> second(screen(QStringLiteral("C")));
    root->present(
        std::unique_ptr<ViewController>(second.data()), Animated::No, [&] { completed = true; });
    drainEvents();
    EXPECT_FALSE(completed);
    // The completion of a refused presentation never runs, and exactly one warning is logged.
    EXPECT_TRUE(second.isNull()); // handed over and refused: dropped, not leaked
    EXPECT_EQ(root->presentedViewController(), first);
    ASSERT_EQ(log.lines().size(), 1);
    // The warning names the class of each screen, here JournalVC three times.
    EXPECT_EQ(log.lines().first(),
        QStringLiteral(
            "Warning: Attempt to present JournalVC on JournalVC which is already presenting "
            "JournalVC."));
}

// A refused raw pointer is freed after the drain only when it has no QObject parent; one with a
// parent keeps it and stays alive.
TEST_F(ViewControllerTest, ARefusedRawScreenIsFreedOnlyWhenNobodyHoldsIt)
{
    JournalVC* root = showRoot();
    root->present(screen(QStringLiteral("B")), Animated::No);
    drainEvents();
    LogCapture log;

    QPointer<ViewController> ownerless(screen(QStringLiteral("C")));
    // Still alive right after the call, since the freeing happens later.
    root->present(ownerless.data(), Animated::No);
    EXPECT_FALSE(ownerless.isNull()); // a caller still running on it is safe
    QObject keeper;
    QPointer<ViewController> held(screen(QStringLiteral("D")));
    held->setParent(&keeper);
    root->present(held.data(), Animated::No);
    // Presenting itself is refused too, and must not free the presenter.
    JournalVC alone(QStringLiteral("E"), &journal);
    alone.present(&alone, Animated::No);
    drainEvents();

    EXPECT_TRUE(ownerless.isNull());
    EXPECT_FALSE(held.isNull());
    EXPECT_EQ(held->parent(), &keeper);
    // Three warnings: the screen with no owner, the held one and the self-presentation.
    EXPECT_EQ(log.lines().size(), 3);
    root->dismiss(Animated::No);
    drainEvents();
}

TEST_F(ViewControllerTest, DismissedScreenIsFreedButABorrowedOneStays)
{
    JournalVC* root = showRoot();
    QPointer<ViewController> adopted(screen(QStringLiteral("B")));
    // Passed with no parent, so the dismissal frees it.
    root->present(adopted, Animated::Yes);
    drainEvents();
    root->dismiss(Animated::Yes);
    drainEvents();
    EXPECT_TRUE(adopted.isNull());

    QObject keeper;
    auto* borrowed = new JournalVC(QStringLiteral("C"), &journal);
    borrowed->setParent(&keeper);
    QPointer<ViewController> guard(borrowed);
    // With a parent the dismissal unlinks and hides the screen but leaves it alive.
    root->present(borrowed, Animated::No);
    drainEvents();
    root->dismiss(Animated::No);
    drainEvents();
    ASSERT_FALSE(guard.isNull());
    EXPECT_EQ(borrowed->presentingViewController(), nullptr);
    EXPECT_FALSE(borrowed->view()->isVisible());
    // It can be shown again.
    root->present(borrowed, Animated::No);
    EXPECT_EQ(root->presentedViewController(), borrowed);
    drainEvents();
    root->dismiss(Animated::No);
    drainEvents();
}

// Dismissing from the root while "B" presents "C" frees both, and the journal shows the top one
// leaving before the middle one.
TEST_F(ViewControllerTest, DismissingAMiddleScreenTakesEverythingAboveWithIt)
{
    JournalVC* root = showRoot();
    QPointer<ViewController> middle(screen(QStringLiteral("B")));
    root->present(middle, Animated::No);
    drainEvents();
    QPointer<ViewController> top(screen(QStringLiteral("C")));
    middle->present(top, Animated::No);
    drainEvents();
    journal.clear();
    bool done = false;
    // The completion runs once, after both screens are gone.
    root->dismiss(Animated::Yes, [&] { done = true; });
    drainEvents();
    EXPECT_TRUE(done);
    EXPECT_TRUE(middle.isNull());
    EXPECT_TRUE(top.isNull());
    EXPECT_EQ(journal,
        (QStringList { QStringLiteral("C.willDisappear"),
            QStringLiteral("C.didDisappear"),
            QStringLiteral("B.willDisappear"),
            QStringLiteral("B.didDisappear") }));
}

// A screen pushed on a navigation stack presents through its stack: the stack becomes the
// presenting controller, the pushed screen still reports the sheet, and the sheet belongs to no
// stack.
TEST_F(ViewControllerTest, PresentingFromAPushedScreenStartsAtTheStack)
{
    window = std::make_unique<Window>();
    auto* nav = new NavigationController(screen(QStringLiteral("A")));
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    JournalVC* pushed = screen(QStringLiteral("B"));
    nav->push(pushed, Animated::No);
    drainEvents();
    EXPECT_EQ(pushed->navigationController(), nav);

    JournalVC* sheet = screen(QStringLiteral("C"));
    pushed->present(sheet, Animated::No);
    EXPECT_EQ(sheet->presentingViewController(), nav);
    // While presented the sheet is the stack's visible controller; after dismissal the pushed
    // screen is again.
    EXPECT_EQ(nav->visibleViewController(), sheet);
    EXPECT_EQ(pushed->presentedViewController(), sheet);
    EXPECT_EQ(sheet->navigationController(), nullptr);
    drainEvents();
    sheet->dismiss(Animated::No);
    drainEvents();
    EXPECT_EQ(nav->visibleViewController(), pushed);
}

TEST_F(ViewControllerTest, PageSheetClosesWithEscapeUnlessModal)
{
    JournalVC* root = showRoot();
    // With modal set Escape is ignored and the test dismisses by hand; either way the sheet is
    // freed by the end of the pass.
    for (bool modal : { true, false }) {
        QPointer<ViewController> sheet(screen(QStringLiteral("B")));
        sheet->setModalInPresentation(modal);
        root->present(sheet, Animated::No);
        drainEvents();
        // The page sheet's card is found by its object name.
        QWidget* card = window->findChild<QWidget*>(QStringLiteral("pageSheetCard"));
        ASSERT_NE(card, nullptr);
        QTest::keyClick(card, Qt::Key_Escape);
        drainEvents();
        EXPECT_EQ(root->presentedViewController() == nullptr, !modal) << modal;
        if (modal) {
            root->dismiss(Animated::No);
            drainEvents();
        }
        EXPECT_TRUE(sheet.isNull());
    }
}

TEST_F(ViewControllerTest, PageSheetClosesWhenDraggedFarEnoughDown)
{
    JournalVC* root = showRoot();
    root->present(screen(QStringLiteral("B")), Animated::No);
    drainEvents();
    QWidget* card = window->findChild<QWidget*>(QStringLiteral("pageSheetCard"));
    ASSERT_NE(card, nullptr);
    // The card's resting y is positive because the dimmed presenter shows above it.
    const int restingTop = card->y();
    EXPECT_GT(restingTop, 0); // the dimmed presenter shows above the card
    // The press point is mid-width, 100 pixels into the card.
    const QPoint start(card->width() / 2, 100);
    QTest::mousePress(card, Qt::LeftButton, {}, start);
    // The move is built by hand so it carries LeftButton as a held button, which makes it part of
    // a drag.
    QMouseEvent shortMove(QEvent::MouseMove,
        QPointF(start + QPoint(0, 60)),
        card->mapToGlobal(QPointF(start + QPoint(0, 60))),
        Qt::NoButton,
        Qt::LeftButton,
        {});
    QCoreApplication::sendEvent(card, &shortMove);
    // The card follows the pointer: a 60-pixel drag moves it 60 pixels down.
    EXPECT_EQ(card->y(), restingTop + 60);
    QTest::mouseRelease(card, Qt::LeftButton, {}, start + QPoint(0, 60));
    drainEvents();
    EXPECT_NE(root->presentedViewController(), nullptr); // a short drag springs back
    EXPECT_EQ(card->y(), restingTop);

    QTest::mousePress(card, Qt::LeftButton, {}, start);
    // Releasing half the card's height below the press closes the sheet, while 60 pixels sprang
    // back, so for this card the closing distance lies between the two.
    QTest::mouseRelease(card, Qt::LeftButton, {}, start + QPoint(0, card->height() / 2));
    drainEvents();
    EXPECT_EQ(root->presentedViewController(), nullptr);
}

TEST_F(ViewControllerTest, APresentationBlocksClicksOnThePresenter)
{
    // showRoot builds a new window on each pass, which frees the previous window and its screens.
    for (PresentationStyle style :
        { PresentationStyle::OverFullScreen, PresentationStyle::PageSheet }) {
        JournalVC* root = showRoot();
        auto* button = new QPushButton(QStringLiteral("Beneath"), root->view());
        button->setGeometry(10, 10, 200, 60);
        button->show();
        QSignalSpy clicks(button, &QPushButton::clicked);
        JournalVC* sheet = screen(QStringLiteral("B"));
        sheet->setModalPresentationStyle(style);
        root->present(sheet, Animated::No);
        drainEvents();
        // childAt gives the topmost widget at the button's centre, which must be something
        // covering the button.
        const QPoint inWindow = button->mapTo(window.get(), button->rect().center());
        QWidget* hit = window->childAt(inWindow);
        ASSERT_NE(hit, nullptr);
        EXPECT_NE(hit, button);
        // The click goes to whatever covers the button, and the spy checks it never reaches the
        // button.
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window.get(), inWindow));
        EXPECT_EQ(clicks.count(), 0);
    }
}

TEST_F(ViewControllerTest, ReplacingTheRootTearsDownTheOldRootAndItsPresentations)
{
    JournalVC* root = showRoot();
    QPointer<ViewController> oldRoot(root);
    QPointer<ViewController> sheet(screen(QStringLiteral("B")));
    root->present(sheet, Animated::No);
    drainEvents();
    journal.clear();
    // Replacing the root frees the old root and what it presented, removes every
    // presentationContainer widget, and journals their disappearance and the new root's
    // appearance.
    window->setRootViewController(screen(QStringLiteral("N")));
    drainEvents();
    EXPECT_TRUE(oldRoot.isNull());
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(window->findChildren<QWidget*>(QStringLiteral("presentationContainer")).isEmpty());
    EXPECT_TRUE(journal.contains(QStringLiteral("B.didDisappear")));
    EXPECT_TRUE(journal.contains(QStringLiteral("A.didDisappear")));
    EXPECT_TRUE(journal.contains(QStringLiteral("N.didAppear")));
}

TEST_F(ViewControllerTest, DestroyingThePresenterFreesWhatItPresented)
{
    JournalVC* root = showRoot();
    auto* presenter = new NavigationController(screen(QStringLiteral("P")));
    // Containment done by hand: adopt the child, reparent its view, then tell it the move is done.
    root->addChildViewController(presenter); // adopted by the root
    presenter->view()->setParent(root->view());
    presenter->didMoveToParentViewController(root);
    // A weak reference, as delegates are held, does nothing once the screen is gone.
    QPointer<ViewController> weak(screen(QStringLiteral("B")));
    QPointer<ViewController> weakPresenter(presenter);
    presenter->present(weak, Animated::No);
    drainEvents();
    EXPECT_EQ(weak->presentingViewController(), root); // the outermost container presents
    // Destroying the window frees the root, and with it the child presenter and the sheet it
    // presented.
    window.reset();
    drainEvents();
    EXPECT_TRUE(weak.isNull());
    EXPECT_TRUE(weakPresenter.isNull());
}

// The cover has a parent, so only deleting it takes it off screen; the sheet under it must come
// back by itself.
TEST_F(ViewControllerTest, DeletingAFullScreenScreenUncoversAPresentedPresenter)
{
    JournalVC* root = showRoot();
    QPointer<ViewController> sheet(screen(QStringLiteral("B")));
    root->present(sheet, Animated::No); // a page sheet, in its own frame
    drainEvents();
    QObject keeper;
    auto* cover = new JournalVC(QStringLiteral("C"), &journal);
    cover->setParent(&keeper);
    cover->setModalPresentationStyle(PresentationStyle::FullScreen);
    sheet->present(cover, Animated::No);
    drainEvents();
    // A FullScreen cover hides the view of the page sheet it covers.
    EXPECT_FALSE(sheet->view()->isVisible());
    journal.clear();
    delete cover; // its owner frees it while it is on screen
    // These checks run before any drain, so the link is cleared and appearance restored during the
    // delete itself.
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet->presentedViewController(), nullptr);
    EXPECT_TRUE(sheet->view()->isVisible());
    EXPECT_EQ(journal, (QStringList { "B.willAppear", "B.didAppear" }));
    root->dismiss(Animated::No);
    drainEvents();
}

class PresentationSlideTest : public ViewControllerTest
{
protected:
    // Turns instant animation off so every transition takes real time; TearDown turns it back on
    // before the base class tears down the window.
    void SetUp() override { AnimationSpeed::setInstant(false); }
    void TearDown() override
    {
        AnimationSpeed::setInstant(true);
        ViewControllerTest::TearDown();
    }
};

TEST_F(PresentationSlideTest, BothScreensIgnoreInputUntilPresentOrDismissEnds)
{
    for (PresentationStyle style :
        { PresentationStyle::FullScreen, PresentationStyle::PageSheet }) {
        JournalVC* root = showRoot();
        auto* below = new TapTarget(root->view(), QPoint(20, 60));
        JournalVC* sheet = screen(QStringLiteral("B"));
        sheet->setModalPresentationStyle(style);
        auto* above = new TapTarget(sheet->view(), QPoint(20, 60));

        bool presented = false;
        root->present(sheet, Animated::Yes, [&] { presented = true; });
        // Right after an animated present(), neither screen takes input.
        EXPECT_EQ(inputsLanded(below), 0) << int(style);
        EXPECT_EQ(inputsLanded(above), 0) << int(style);
        // Waits up to 30 seconds for the completion, which marks the end of the slide.
        ASSERT_TRUE(QTest::qWaitFor([&] { return presented; }, 30'000));
        EXPECT_EQ(inputsLanded(above), 3) << int(style);

        bool dismissed = false;
        root->dismiss(Animated::Yes, [&] { dismissed = true; });
        EXPECT_EQ(inputsLanded(below), 0) << int(style);
        EXPECT_EQ(inputsLanded(above), 0) << int(style);
        ASSERT_TRUE(QTest::qWaitFor([&] { return dismissed; }, 30'000));
        EXPECT_EQ(inputsLanded(below), 3) << int(style);
    }
}

TEST_F(PresentationSlideTest, ATransitionCutShortOrAbandonedLeavesNothingBlocked)
{
    // Each ending cuts a transition short in its own way, and in each case the presenter must take
    // input again at once.
    struct Ending
    {
        const char* name;
        bool waitForPresentation; // cut the dismissal instead of the presentation
        std::function<void(ViewController* root, QPointer<ViewController>& sheet)> cut;
    };
    const QList<Ending> endings {
        { "presentation dismissed at once",
            false,
            [](ViewController* root, auto&) {
                root->dismiss(Animated::No);
            } },
        { "sheet destroyed while presented",
            false,
            [](auto*, auto& sheet) {
                // Deleting through the QPointer frees the screen and nulls the handle.
                delete sheet;
            } },
        { "sheet destroyed while dismissed",
            true,
            [](auto*, auto& sheet) {
                delete sheet;
            } },
    };
    for (const Ending& ending : endings) {
        JournalVC* root = showRoot();
        auto* below = new TapTarget(root->view(), QPoint(20, 60));
        QPointer<ViewController> sheet(screen(QStringLiteral("B")));
        sheet->setModalPresentationStyle(PresentationStyle::FullScreen);
        bool presented = false;
        root->present(sheet, Animated::Yes, [&] { presented = true; });
        if (ending.waitForPresentation) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return presented; }, 30'000));
            root->dismiss(Animated::Yes);
        }
        // Input is blocked while the transition is still running.
        ASSERT_EQ(inputsLanded(below), 0) << ending.name;
        ending.cut(root, sheet);
        // Input must work straight after the cut, before any draining, and still work after it.
        EXPECT_EQ(inputsLanded(below), 3) << ending.name;
        drainEvents();
        EXPECT_EQ(inputsLanded(below), 3) << ending.name;
    }
}

TEST_F(PresentationSlideTest, DeletingACoverMidSlideGivesThePresenterItsAppearanceBack)
{
    struct Cut
    {
        const char* name;
        bool duringDismissal; // else during the presentation
        QStringList expected; // the presenter's calls from the deletion on
    };
    // Sliding in, "A" has already had willDisappear, so it needs willAppear and didAppear; sliding
    // out, dismiss has already sent it willAppear, so only didAppear remains.
    const QList<Cut> cuts {
        { "sliding in", false, { "A.willAppear", "A.didAppear" } },
        { "sliding out", true, { "A.didAppear" } },
    };
    for (const Cut& cut : cuts) {
        JournalVC* root = showRoot();
        QPointer<ViewController> cover(screen(QStringLiteral("B")));
        cover->setModalPresentationStyle(PresentationStyle::FullScreen);
        bool presented = false;
        root->present(cover, Animated::Yes, [&] { presented = true; });
        if (cut.duringDismissal) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return presented; }, 30'000)) << cut.name;
            root->dismiss(Animated::Yes);
        }
        // Makes sure the deletion lands in the middle of a transition.
        ASSERT_TRUE(cover->isBeingPresented() || cover->isBeingDismissed()) << cut.name;
        journal.clear();
        delete cover.data();
        drainEvents();
        // Keeps only A's calls, dropping whatever B wrote while it was destroyed.
        journal.removeIf([](const QString& call) { return !call.startsWith(QLatin1String("A.")); });
        EXPECT_EQ(journal, cut.expected) << cut.name;
        EXPECT_TRUE(root->hasAppeared()) << cut.name;
        EXPECT_TRUE(root->view()->isVisible()) << cut.name;
    }
}

TEST_F(ViewControllerTest, WindowListAndKeyWindow)
{
    auto first = std::make_unique<Window>();
    auto second = std::make_unique<Window>();
    // New windows join the end of the list in creation order.
    EXPECT_EQ(Window::windows().mid(Window::windows().size() - 2),
        (QList<Window*> { first.get(), second.get() }));
    second->makeKey();
    EXPECT_EQ(Window::keyWindow(), second.get());
    EXPECT_FALSE(first->isKeyWindow());
    first->makeKey();
    EXPECT_TRUE(first->isKeyWindow());
    EXPECT_FALSE(second->isKeyWindow());
    first.reset();
    // Destroying the key window leaves no key window and drops it from the list.
    EXPECT_EQ(Window::keyWindow(), nullptr);
    EXPECT_FALSE(Window::windows().contains(nullptr));
}

class StoryboardScreen : public ViewController
{ };

TEST(StoryboardTest, CreatesRegisteredScreensAndRefusesUnknownNames)
{
    Storyboard& main = Storyboard::main();
    // main() and named("Main") are the same storyboard.
    EXPECT_EQ(&main, &Storyboard::named(QStringLiteral("Main")));
    main.registerClass<StoryboardScreen>(QStringLiteral("StoryboardScreen"));
    EXPECT_NE(
        dynamic_cast<StoryboardScreen*>(main.instantiate(QStringLiteral("StoryboardScreen")).get()),
        nullptr);
    EXPECT_NE(main.instantiate<StoryboardScreen>(QStringLiteral("StoryboardScreen")), nullptr);

    LogCapture log;
    EXPECT_EQ(main.instantiate(QStringLiteral("MissingVC")), nullptr);
    // Asking for the wrong class returns null just as an unknown name does, and each failure logs
    // one line.
    EXPECT_EQ(main.instantiate<NavigationController>(QStringLiteral("StoryboardScreen")), nullptr);
    EXPECT_EQ(log.lines(),
        (QStringList {
            QStringLiteral(
                "Storyboard (Main) doesn't contain a view controller with identifier 'MissingVC'"),
            QStringLiteral("Storyboard (Main) view controller 'StoryboardScreen' is not of the "
                           "expected class") }));
    // After unregister the name is no longer known.
    main.unregister(QStringLiteral("StoryboardScreen"));
    EXPECT_FALSE(main.contains(QStringLiteral("StoryboardScreen")));
}

// Carries Q_OBJECT, unlike StoryboardScreen, and is registered with no name given.
class TypedStoryboardScreen : public ViewController
{
    Q_OBJECT
};

TEST(StoryboardTest, ScreensRegisteredByClassAreMadeUnderTheirClassName)
{
    Storyboard& main = Storyboard::main();
    // With no name given the class is registered under its own class name.
    main.registerClass<TypedStoryboardScreen>();
    EXPECT_TRUE(main.contains(QStringLiteral("TypedStoryboardScreen")));
    EXPECT_NE(main.make<TypedStoryboardScreen>(), nullptr);
    EXPECT_NE(dynamic_cast<TypedStoryboardScreen*>(
                  main.instantiate(QStringLiteral("TypedStoryboardScreen")).get()),
        nullptr);

    main.unregister(QStringLiteral("TypedStoryboardScreen"));
    LogCapture log;
    // Once unregistered, make() returns null and logs one line.
    EXPECT_EQ(main.make<TypedStoryboardScreen>(), nullptr);
    EXPECT_EQ(log.lines().size(), 1);
}

} // namespace

#include "viewcontroller_test.moc"
