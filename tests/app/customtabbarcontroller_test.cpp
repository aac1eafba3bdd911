#include "app/customnavigationcontroller.h"
#include "app/customtabbarcontroller.h"
#include "app/customtabbarview.h"
#include "app/newprojectcell.h"
#include "app/placeholdertabvc.h"
#include "app/routetestscreens.h"
#include "app/tabbarcell.h"
#include "platform/device.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "support/logcapture.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<ViewController>> threeTabs()
{
    std::vector<std::unique_ptr<ViewController>> tabs;
    for (int i = 0; i < 3; ++i)
        tabs.push_back(std::make_unique<PlainVC>());
    return tabs;
}

// The shell as the router installs it: inside a navigation stack, as the key window's root.
class TabShellTest : public ::testing::Test
{
protected:
    void SetUp() override { install(threeTabs()); }

    void install(std::vector<std::unique_ptr<ViewController>> tabs)
    {
        window = std::make_unique<Window>();
        shell = new CustomTabBarController(std::move(tabs), 0);
        outer = new NavigationController(std::unique_ptr<ViewController>(shell));
        window->setRootViewController(outer);
        window->makeKeyAndVisible();
        shell->layoutIfNeeded();
        for (ViewController* tab : shell->viewControllers())
            tabs_.append(tab);
    }

    void TearDown() override
    {
        window.reset();
        Device::setIdiom(Idiom::Phone);
        drainEvents();
    }

    [[nodiscard]] QList<ViewController*> innerStack() const
    {
        return shell->navController()->viewControllers();
    }

    std::unique_ptr<Window> window;
    CustomTabBarController* shell = nullptr;
    NavigationController* outer = nullptr;
    QList<QPointer<ViewController>> tabs_;
};

TEST_F(TabShellTest, StartsOnTheFirstTab)
{
    EXPECT_EQ(CustomTabBarController::current(), shell);
    EXPECT_EQ(innerStack(), QList<ViewController*> { tabs_.at(0) });
    EXPECT_EQ(shell->customTabBarView()->selectedIndex(), 0);
    EXPECT_EQ(shell->tabbarItems(),
        (QList<Tabbar> { Tabbar::templates, Tabbar::newproject, Tabbar::myproject }));
}

TEST_F(TabShellTest, ItemsAreAsTallAsTheBarAndTheListStopsAboveItsEdge)
{
    CollectionView* list = shell->customTabBarView()->collectionView();
    EXPECT_EQ(list->height(), 80 - 15);
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(list->frameForItem(item).height(), 80);
    }
}

TEST_F(TabShellTest, TheShellCastsItsOwnShadowBeneathItself)
{
    QWidget* shadow = shell->view()->parentWidget()->findChild<QWidget*>(
        QStringLiteral("shellShadow"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(shadow, nullptr);
    EXPECT_TRUE(shadow->isVisible());
    EXPECT_TRUE(shadow->geometry().contains(shell->view()->geometry()));
    EXPECT_GT(shadow->width(), shell->view()->width());
    EXPECT_TRUE(shadow->testAttribute(Qt::WA_TransparentForMouseEvents));
    // Beneath the shell: the shell is drawn over it.
    const QObjectList siblings = shadow->parentWidget()->children();
    EXPECT_LT(siblings.indexOf(shadow), siblings.indexOf(shell->view()));
}

TEST_F(TabShellTest, SelectionTable)
{
    struct Step
    {
        int tap;
        int selected; // the shell's index afterwards
        int embedded; // the tab whose screen is alone in the embedded stack
        bool newProjectShown;
    };
    const QList<Step> steps {
        { 0, 0, 0, false }, // the tab on screen: nothing changes
        { 2, 2, 2, false }, // the other side tab replaces the stack
        { 1, 1, 2, true }, // the middle tab presents, the stack stays
        { 3, 1, 2, true }, // out of range: ignored
        { -1, 1, 2, true },
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.tap);
        ViewController* before = innerStack().value(0);
        shell->selectTab(step.tap);
        EXPECT_EQ(shell->selectedIndex(), step.selected);
        EXPECT_EQ(shell->customTabBarView()->selectedIndex(), step.selected);
        EXPECT_EQ(innerStack(), QList<ViewController*> { tabs_.at(step.embedded) });
        if (step.tap == 0) {
            EXPECT_EQ(innerStack().value(0), before);
        }
        ViewController* presented = shell->presentedViewController();
        EXPECT_EQ(presented, step.newProjectShown ? tabs_.at(1).data() : nullptr);
        if (presented) {
            EXPECT_EQ(presented->modalPresentationStyle(), PresentationStyle::OverFullScreen);
        }
    }
    shell->dismiss(Animated::No);
    drainEvents();
    // Switching, presenting and dismissing borrowed the tab screens: all are still alive.
    for (const QPointer<ViewController>& tab : tabs_)
        EXPECT_FALSE(tab.isNull());
    shell->selectTab(0);
    EXPECT_EQ(innerStack(), QList<ViewController*> { tabs_.at(0) });
}

TEST_F(TabShellTest, WhenTheNewProjectSheetClosesTheBarMarksTheTabOnScreenAgain)
{
    for (const int tab : { 0, 2 }) {
        SCOPED_TRACE(tab);
        shell->selectTab(tab);
        shell->selectTab(1);
        ASSERT_EQ(shell->presentedViewController(), tabs_.at(1).data());
        EXPECT_EQ(shell->customTabBarView()->selectedIndex(), 1) << "while the sheet shows";
        tabs_.at(1)->dismiss(Animated::No);
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return shell->presentedViewController() == nullptr; }));
        drainEvents();
        EXPECT_EQ(shell->selectedIndex(), tab);
        EXPECT_EQ(shell->customTabBarView()->selectedIndex(), tab);
        auto* marked = qobject_cast<TabbarCell*>(
            shell->customTabBarView()->collectionView()->cellForItem(tab));
        ASSERT_NE(marked, nullptr);
        EXPECT_FALSE(marked->selectedView()->isHidden());
        EXPECT_EQ(innerStack(), QList<ViewController*> { tabs_.at(tab) });
    }
}

TEST_F(TabShellTest, TheKeyboardRingOfEveryBarItemShowsWhole)
{
    FocusRing::install();
    window->resize(390, 844);
    drainEvents();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    CollectionView* list = shell->customTabBarView()->collectionView();
    list->setFocus(Qt::TabFocusReason);
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        drainEvents();
        ASSERT_EQ(list->currentItem(), item);
        QWidget* ring = FocusRing::visibleRing();
        ASSERT_NE(ring, nullptr);
        const QRect ringBox(ring->mapTo(list, QPoint()), ring->size());
        EXPECT_TRUE(list->rect().contains(ringBox)) << "the bar's edge cuts the ring";
        QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    }
}

TEST_F(TabShellTest, TappingABarItemSelectsItsTab)
{
    CollectionView* list = shell->customTabBarView()->collectionView();
    QWidget* cell = list->cellForItem(2);
    ASSERT_NE(cell, nullptr);
    QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
    EXPECT_EQ(shell->selectedIndex(), 2);
    EXPECT_EQ(innerStack(), QList<ViewController*> { tabs_.at(2) });

    auto* selected = qobject_cast<TabbarCell*>(list->cellForItem(2));
    auto* other = qobject_cast<TabbarCell*>(list->cellForItem(0));
    ASSERT_NE(selected, nullptr);
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(selected->selectedView()->isHidden());
    EXPECT_TRUE(other->selectedView()->isHidden());
    EXPECT_EQ(selected->nameLbl()->text(), localized(QStringLiteral("myproject")));
    EXPECT_EQ(other->nameLbl()->text(), localized(QStringLiteral("templates")));
    auto* middle = qobject_cast<NewProjectCell*>(list->cellForItem(1));
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->lbl()->text(), localized(QStringLiteral("newproject")));
}

TEST_F(TabShellTest, PushingAnotherScreenCoversTheShell)
{
    auto* pushed = new PlainVC;
    shell->navController()->push(std::unique_ptr<ViewController>(pushed), Animated::Yes);

    EXPECT_EQ(outer->topViewController(), pushed);
    EXPECT_EQ(innerStack().size(), 1);
    EXPECT_EQ(shell->customTabBarView()->geometry(), QRect());
    // Popping it frees it: the outer stack adopted it.
    QPointer<ViewController> guard(pushed);
    outer->popViewController(Animated::No);
    drainEvents();
    EXPECT_TRUE(guard.isNull());
    // The shell's next layout pass, as it appears again, brings the bar back.
    EXPECT_TRUE(shell->customTabBarView()->isVisible());
    EXPECT_EQ(shell->customTabBarView()->height(), 80);
}

TEST(TabShellWithoutOuterStackTest, PushFindsNowhereToGoAndFreesTheScreen)
{
    Window window;
    auto* shell = new CustomTabBarController(threeTabs(), 0);
    window.setRootViewController(shell); // not inside a navigation stack
    window.makeKeyAndVisible();
    shell->layoutIfNeeded();
    auto* pushed = new PlainVC;
    QPointer<ViewController> guard(pushed);

    shell->navController()->push(std::unique_ptr<ViewController>(pushed), Animated::Yes);
    drainEvents();

    EXPECT_EQ(shell->navController()->viewControllers().size(), 1);
    EXPECT_TRUE(guard.isNull()) << "the adopted screen is not kept unseen";
}

TEST_F(TabShellTest, MiddleTabWithoutItsScreenIsReported)
{
    std::vector<std::unique_ptr<ViewController>> tabs;
    tabs.push_back(std::make_unique<PlainVC>());
    tabs.push_back(
        std::make_unique<PlaceholderTabVC>(Tabbar::newproject, QStringLiteral("NewProjectVC")));
    tabs.push_back(std::make_unique<PlainVC>());
    install(std::move(tabs));
    LogCapture log;
    shell->selectTab(1);
    EXPECT_EQ(log.lines(), QStringList { QStringLiteral("NewProjectVC is not available.") });
    EXPECT_EQ(shell->selectedIndex(), 0);
    EXPECT_EQ(shell->customTabBarView()->selectedIndex(), 0);
    EXPECT_EQ(shell->presentedViewController(), nullptr);
}

TEST_F(TabShellTest, BarHeightPerIdiom)
{
    struct Case
    {
        Idiom idiom;
        int height;
    };
    for (const Case& c : { Case { Idiom::Phone, 80 }, Case { Idiom::Pad, 100 } }) {
        Device::setIdiom(c.idiom);
        install(threeTabs());
        const QSize size = shell->view()->size();
        EXPECT_EQ(shell->customTabBarView()->geometry(),
            QRect(0, size.height() - c.height, size.width(), c.height));
        EXPECT_EQ(shell->navController()->view()->geometry(),
            QRect(0, 0, size.width(), size.height() - c.height));
    }
}

TEST(CustomTabBarViewTest, ItemSizes)
{
    struct Case
    {
        qreal width;
        int index;
        qreal itemWidth;
    };
    const QList<Case> cases {
        { 390, 0, 110 }, { 390, 1, 170 }, { 390, 2, 110 }, { 300, 1, 140 }, { 300, 2, 80 }
    };
    for (const Case& c : cases) {
        const QSizeF size = CustomTabBarView::itemSize(c.index, 3, QSizeF(c.width, 80));
        EXPECT_DOUBLE_EQ(size.width(), c.itemWidth) << c.width << " " << c.index;
        EXPECT_DOUBLE_EQ(size.height(), 80);
    }
    qreal sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += CustomTabBarView::itemSize(i, 3, QSizeF(430, 80)).width();
    EXPECT_DOUBLE_EQ(sum, 430); // the items fill the bar
}

TEST(CustomTabBarControllerDeathTest, WrongNumberOfScreensStopsTheApp)
{
    EXPECT_DEATH(
        {
            std::vector<std::unique_ptr<ViewController>> two;
            two.push_back(std::make_unique<PlainVC>());
            two.push_back(std::make_unique<PlainVC>());
            CustomTabBarController shell(std::move(two), 0);
        },
        "The number of tab bar items must match the number of view controllers.");
}
} // namespace
