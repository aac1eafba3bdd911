#include "platform/ui/navigationcontroller.h"
#include "platform/ui/tabbarcontroller.h"
#include "platform/ui/window.h"
#include "support/paramname.h"
#include "ui/customloader.h"
#include "ui/keywindow.h"

#include <QCoreApplication>

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

void drain()
{
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

ViewController* named(const QString& name)
{
    auto* screen = new ViewController;
    screen->setObjectName(name);
    return screen;
}

// Builds a tree in the window and names the screen the lookup must find ("" for nothing).
struct LookupCase
{
    const char* title;
    std::function<ViewController*(Window&)> build; // returns the root to look up from
    QString expected;
};

void PrintTo(const LookupCase& c, std::ostream* out)
{
    *out << c.title;
}

class PresenterLookupTest : public ::testing::TestWithParam<LookupCase>
{ };

TEST_P(PresenterLookupTest, FindsTheTopMostScreen)
{
    Window window;
    ViewController* root = GetParam().build(window);
    drain();
    ViewController* found = CustomLoader::topViewController(root);
    if (GetParam().expected.isEmpty()) {
        EXPECT_EQ(found, nullptr) << GetParam().title;
    } else {
        ASSERT_NE(found, nullptr) << GetParam().title;
        EXPECT_EQ(found->objectName(), GetParam().expected) << GetParam().title;
    }
    window.setRootViewController(nullptr);
    drain();
}

ViewController* install(Window& window, ViewController* root)
{
    window.setRootViewController(root);
    window.show();
    return root;
}

INSTANTIATE_TEST_SUITE_P(Trees,
    PresenterLookupTest,
    ::testing::Values(
        LookupCase { "no root", [](Window&) -> ViewController* { return nullptr; }, QString() },
        LookupCase { "plain screen",
            [](Window& w) { return install(w, named(QStringLiteral("home"))); },
            QStringLiteral("home") },
        LookupCase { "navigation: its top screen",
            [](Window& w) {
                auto* nav = new NavigationController(named(QStringLiteral("root")));
                install(w, nav);
                nav->push(named(QStringLiteral("pushed")), Animated::No);
                return nav;
            },
            QStringLiteral("pushed") },
        LookupCase { "navigation: a sheet presented by the pushed screen",
            [](Window& w) {
                auto* nav = new NavigationController(named(QStringLiteral("root")));
                install(w, nav);
                ViewController* pushed = named(QStringLiteral("pushed"));
                nav->push(pushed, Animated::No);
                pushed->present(named(QStringLiteral("sheet")), Animated::No);
                return nav;
            },
            QStringLiteral("sheet") },
        LookupCase { "tab bar: through the selected navigation stack",
            [](Window& w) {
                auto* tabs = new TabBarController;
                auto* nav = new NavigationController(named(QStringLiteral("first")));
                tabs->setViewControllers({ nav, named(QStringLiteral("second")) });
                install(w, tabs);
                nav->push(named(QStringLiteral("detail")), Animated::No);
                return tabs;
            },
            QStringLiteral("detail") },
        LookupCase { "tab bar without a selection: itself",
            [](Window& w) {
                auto* tabs = new TabBarController;
                tabs->setObjectName(QStringLiteral("tabs"));
                return install(w, tabs);
            },
            QStringLiteral("tabs") },
        LookupCase { "tab bar without a selection: what it presents",
            [](Window& w) {
                auto* tabs = new TabBarController;
                install(w, tabs);
                tabs->present(named(QStringLiteral("modal")), Animated::No);
                return tabs;
            },
            QStringLiteral("modal") },
        LookupCase { "a chain of presentations: the last",
            [](Window& w) {
                ViewController* a = install(w, named(QStringLiteral("a")));
                ViewController* b = named(QStringLiteral("b"));
                a->present(b, Animated::No);
                b->present(named(QStringLiteral("c")), Animated::No);
                return a;
            },
            QStringLiteral("c") },
        LookupCase { "a custom container is not descended into",
            [](Window& w) {
                ViewController* shell = install(w, named(QStringLiteral("shell")));
                auto* inner = new NavigationController(named(QStringLiteral("inner")));
                shell->addChildViewController(inner);
                inner->view()->setParent(shell->view());
                inner->didMoveToParentViewController(shell);
                return shell;
            },
            QStringLiteral("shell") },
        LookupCase { "a sheet presented from inside a custom container",
            [](Window& w) {
                auto* outer = new NavigationController(named(QStringLiteral("shell")));
                install(w, outer);
                ViewController* shell = outer->topViewController();
                auto* inner = new NavigationController(named(QStringLiteral("home")));
                shell->addChildViewController(inner);
                inner->view()->setParent(shell->view());
                inner->didMoveToParentViewController(shell);
                inner->topViewController()->present(
                    named(QStringLiteral("newProject")), Animated::No);
                return outer;
            },
            QStringLiteral("newProject") }),
    TitleName());

TEST(KeyWindowTest, TheLookupStartsFromTheKeyWindow)
{
    Window first;
    Window second;
    first.setRootViewController(named(QStringLiteral("first")));
    second.setRootViewController(named(QStringLiteral("second")));
    second.makeKey();
    EXPECT_EQ(currentKeyWindow(), &second);
    ASSERT_NE(currentPresenter(), nullptr);
    EXPECT_EQ(currentPresenter()->objectName(), QStringLiteral("second"));
    first.makeKey();
    EXPECT_EQ(currentPresenter()->objectName(), QStringLiteral("first"));
}

TEST(KeyWindowTest, NoKeyWindowMeansNoPresenter)
{
    {
        Window window;
        window.makeKey();
    } // the key window is gone
    EXPECT_EQ(currentKeyWindow(), nullptr);
    EXPECT_EQ(currentPresenter(), nullptr);
}

} // namespace
