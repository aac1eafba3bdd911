// A window or a screen destroyed while a screen slides in or out, a sheet or an alert is half
// way or a navigation push or pop is half way, as when the user quits during a transition. The
// animation clock is held half way; then the window and the screens go in every order.
#include "platform/ui/alertcontroller.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "support/heldanimationclock.h"
#include "support/paramname.h"
#include "uikit_test_screens.h"

#include <QApplication>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

constexpr int kHalfWay = 150; // milliseconds into a transition of about a third of a second

// What a scene leaves moving half way: the screen the transition runs on and the one that moves.
struct Cast
{
    QPointer<ViewController> presenter;
    QPointer<ViewController> moving;
};

class PresentationTeardownTest;

struct Scene
{
    const char* title;
    // Whether the transition carries a completion that counts when it runs.
    bool completes;
    // Starts the transition on the shown root; the test then holds it half way.
    std::function<Cast(PresentationTeardownTest&, NavigationController* root)> start;
};

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.title;
}

// The order of going: the screen that goes first (none: the window), then the window with
// everything it still holds but what an owner of its own keeps.
struct Ending
{
    enum class Kept { Nothing, Root, Moving };
    const char* name;
    Kept kept;
    QPointer<ViewController> Cast::*first;
};

QList<QObject*> framesLeft()
{
    QList<QObject*> frames;
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (widget->objectName() == QLatin1String("presentationContainer"))
            frames.append(widget);
    }
    return frames;
}

class PresentationTeardownTest : public ::testing::TestWithParam<Scene>
{
public:
    JournalVC* screen(const QString& name, PresentationStyle style = PresentationStyle::FullScreen)
    {
        auto* made = new JournalVC(name, &journal);
        made->setModalPresentationStyle(style);
        return made;
    }

    std::function<void()> counted()
    {
        return [this] {
            ++completions;
        };
    }

    int completions = 0;

protected:
    void SetUp() override { AnimationSpeed::setInstant(false); }
    void TearDown() override
    {
        window.reset();
        drainEvents();
        AnimationSpeed::setInstant(true);
    }

    // A shown key window whose root is a navigation stack, as the app's is; the window owns
    // the root unless `keeper` does.
    NavigationController* showRoot(bool kept)
    {
        window = std::make_unique<Window>();
        auto* root = new NavigationController(screen(QStringLiteral("A")));
        if (kept)
            root->setParent(&keeper);
        window->setRootViewController(root);
        window->makeKeyAndVisible();
        drainEvents();
        return root;
    }

    // Runs every transition under way to its end.
    void runTransitionsOut()
    {
        for (int turn = 0; turn < 10; ++turn)
            clock->moveOn(100);
        drainEvents();
    }

    // A screen that outlived its window is off screen and at rest.
    static void expectAtRest(ViewController* survivor, const std::string& label)
    {
        EXPECT_EQ(survivor->presentingViewController(), nullptr) << label;
        EXPECT_EQ(survivor->presentedViewController(), nullptr) << label;
        EXPECT_EQ(survivor->parentViewController(), nullptr) << label;
        EXPECT_FALSE(survivor->isBeingPresented() || survivor->isBeingDismissed()) << label;
        EXPECT_FALSE(survivor->isAppearing() || survivor->isDisappearing()) << label;
        EXPECT_FALSE(survivor->hasAppeared()) << label;
        const QWidget* view = survivor->viewIfLoaded();
        EXPECT_TRUE(!view || !view->parentWidget()) << label;
    }

    // ... and whole: a new window presents it, showing what it holds, and it goes again, each
    // with its completion.
    void expectWhole(ViewController* survivor, const std::string& label)
    {
        showRoot(false);
        bool presented = false;
        bool dismissed = false;
        window->rootViewController()->present(survivor, Animated::Yes, [&] { presented = true; });
        runTransitionsOut();
        EXPECT_TRUE(presented) << label;
        EXPECT_TRUE(survivor->hasAppeared()) << label;
        EXPECT_TRUE(survivor->view()->isVisible()) << label;
        if (auto* stack = qobject_cast<NavigationController*>(survivor)) {
            ViewController* top = stack->topViewController();
            ASSERT_NE(top, nullptr) << label;
            EXPECT_TRUE(top->hasAppeared()) << label;
            EXPECT_TRUE(top->view()->isVisible()) << label;
        }
        survivor->dismiss(Animated::Yes, [&] { dismissed = true; });
        runTransitionsOut();
        EXPECT_TRUE(dismissed) << label;
        EXPECT_EQ(survivor->presentingViewController(), nullptr) << label;
        window.reset();
    }

    QStringList journal;
    std::unique_ptr<HeldAnimationClock> clock = std::make_unique<HeldAnimationClock>();
    QObject keeper; // the owner of what outlives the window
    std::unique_ptr<Window> window;
};

TEST_P(PresentationTeardownTest, EveryOrderOfGoingLeavesNothingHalfWay)
{
    using Kept = Ending::Kept;
    const QList<Ending> endings {
        { "the window goes first", Kept::Nothing, {} },
        { "the window goes first, the root kept by its owner", Kept::Root, {} },
        { "the presenter goes first", Kept::Nothing, &Cast::presenter },
        { "the presenter goes first, the moving screen kept by its owner",
            Kept::Moving,
            &Cast::presenter },
        { "the moving screen goes first", Kept::Nothing, &Cast::moving },
        { "the moving screen goes first, the root kept by its owner", Kept::Root, &Cast::moving },
    };
    const Scene& scene = GetParam();
    for (const Ending& ending : endings) {
        const std::string label = std::string(scene.title) + ", " + ending.name;
        completions = 0;
        QPointer<NavigationController> root = showRoot(ending.kept == Kept::Root);
        const Cast cast = scene.start(*this, root);
        clock->moveOn(kHalfWay);
        ASSERT_FALSE(cast.moving.isNull()) << label;
        ASSERT_TRUE(cast.moving->isAppearing() || cast.moving->isDisappearing()) << label;
        QPointer<ViewController> survivor;
        if (ending.kept == Kept::Root)
            survivor = root.data();
        if (ending.kept == Kept::Moving) {
            cast.moving->setParent(&keeper);
            survivor = cast.moving;
        }

        if (ending.first)
            delete (cast.*ending.first).data();
        drainEvents();
        window.reset();
        drainEvents();
        runTransitionsOut();
        // The window ends what is under way with the screens it moves still there; a screen
        // that goes takes the completions of its transitions along, unrun.
        const int expectedCompletions = scene.completes && !ending.first ? 1 : 0;
        EXPECT_EQ(completions, expectedCompletions) << label;
        EXPECT_TRUE(framesLeft().isEmpty()) << label;
        if (ending.kept == Kept::Nothing) {
            EXPECT_TRUE(root.isNull()) << label;
            EXPECT_TRUE(cast.moving.isNull()) << label;
            continue;
        }
        ASSERT_FALSE(survivor.isNull()) << label;
        expectAtRest(survivor, label);
        expectWhole(survivor, label);
        delete survivor.data();
        drainEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Transitions,
    PresentationTeardownTest,
    ::testing::Values(Scene { "a full-screen screen slides out",
                          true,
                          [](PresentationTeardownTest& test, NavigationController* root) {
                              JournalVC* cover = test.screen(QStringLiteral("B"));
                              root->present(cover, Animated::No);
                              drainEvents();
                              cover->dismiss(Animated::Yes, test.counted());
                              return Cast { root, cover };
                          } },
        Scene { "a full-screen screen slides in",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* cover = test.screen(QStringLiteral("B"));
                root->present(cover, Animated::Yes, test.counted());
                return Cast { root, cover };
            } },
        Scene { "an over-full-screen sheet slides in",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* sheet =
                    test.screen(QStringLiteral("S"), PresentationStyle::OverFullScreen);
                root->present(sheet, Animated::Yes, test.counted());
                return Cast { root, sheet };
            } },
        Scene { "a page sheet slides out",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* sheet = test.screen(QStringLiteral("S"), PresentationStyle::PageSheet);
                root->present(sheet, Animated::No);
                drainEvents();
                sheet->dismiss(Animated::Yes, test.counted());
                return Cast { root, sheet };
            } },
        Scene { "an alert fades out after its button",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                auto* alert = new AlertController(QStringLiteral("Title"), QString());
                alert->addAction({ QStringLiteral("OK"),
                    AlertController::ActionStyle::Default,
                    test.counted() });
                root->present(alert, Animated::No);
                drainEvents();
                alert->view()->findChild<QPushButton*>(QStringLiteral("alertAction0"))->click();
                return Cast { root, alert };
            } },
        Scene { "a nested full-screen screen slides out",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* middle = test.screen(QStringLiteral("B"));
                JournalVC* top = test.screen(QStringLiteral("C"));
                root->present(middle, Animated::No);
                drainEvents();
                middle->present(top, Animated::No);
                drainEvents();
                top->dismiss(Animated::Yes, test.counted());
                return Cast { middle, top };
            } },
        Scene { "the screen under a sliding one is dismissed",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* middle = test.screen(QStringLiteral("B"));
                JournalVC* top = test.screen(QStringLiteral("C"));
                root->present(middle, Animated::No);
                drainEvents();
                middle->present(top, Animated::No);
                drainEvents();
                top->dismiss(Animated::Yes);
                root->dismiss(Animated::Yes, test.counted()); // takes the sliding one at once
                return Cast { root, middle };
            } },
        Scene { "a dismissal whose completion presents the next screen",
            true,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* cover = test.screen(QStringLiteral("B"));
                root->present(cover, Animated::No);
                drainEvents();
                QPointer<NavigationController> presenter(root);
                cover->dismiss(Animated::Yes, [&test, presenter] {
                    ++test.completions;
                    if (presenter)
                        presenter->present(test.screen(QStringLiteral("N")), Animated::Yes);
                });
                return Cast { root, cover };
            } },
        Scene { "a navigation push animates",
            false,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* pushed = test.screen(QStringLiteral("B"));
                root->push(pushed, Animated::Yes);
                return Cast { root, pushed };
            } },
        Scene { "a navigation pop animates",
            false,
            [](PresentationTeardownTest& test, NavigationController* root) {
                JournalVC* pushed = test.screen(QStringLiteral("B"));
                root->push(pushed, Animated::No);
                drainEvents();
                root->popViewController(Animated::Yes);
                return Cast { root, pushed };
            } },
        Scene { "a push animates on a presented navigation stack",
            false,
            [](PresentationTeardownTest& test, NavigationController* root) {
                auto* stack = new NavigationController(test.screen(QStringLiteral("B")));
                root->present(stack, Animated::No);
                drainEvents();
                JournalVC* pushed = test.screen(QStringLiteral("C"));
                stack->push(pushed, Animated::Yes);
                return Cast { stack, pushed };
            } }),
    TitleName());

} // namespace
