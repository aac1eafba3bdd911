#include "app/customtabbarcontroller.h"
#include "app/placeholdertabvc.h"
#include "app/routetestscreens.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"
#include "ui/vcroutes.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The shell of a build without its tab screens: the templates placeholder still leads to the
// side bar, from the top leading corner in either direction.
class PlaceholderMenuTest : public ::testing::TestWithParam<Qt::LayoutDirection>
{
protected:
    void SetUp() override
    {
        QGuiApplication::setLayoutDirection(GetParam());
        screens.add<PlainVC>(QStringLiteral("SideBarVC"));
        window.resize(430, 932);
        window.makeKeyAndVisible();
        VCRoutes::shared().setRootTabBar();
        drainEvents();
    }

    void TearDown() override
    {
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        drainEvents();
    }

    [[nodiscard]] NavigationController* rootNav() const
    {
        return qobject_cast<NavigationController*>(window.rootViewController());
    }

    [[nodiscard]] QList<ViewController*> tabs() const
    {
        auto* shell = qobject_cast<CustomTabBarController*>(rootNav()->topViewController());
        return shell ? shell->viewControllers() : QList<ViewController*> {};
    }

    ScopedScreens screens;
    Window window;
};

TEST_P(PlaceholderMenuTest, TemplatesTabOpensTheSideBarFromItsMenuButton)
{
    const QList<ViewController*> shellTabs = tabs();
    ASSERT_EQ(shellTabs.size(), 3);
    for (int i = 1; i < 3; ++i) {
        shellTabs.at(i)->loadViewIfNeeded();
        EXPECT_EQ(
            shellTabs.at(i)->view()->findChild<QPushButton*>(QStringLiteral("menuBtn")), nullptr)
            << "tab " << i;
    }
    QWidget* page = shellTabs.at(0)->view();
    auto* menu = page->findChild<QPushButton*>(QStringLiteral("menuBtn"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    const QRect frame = menu->geometry();
    EXPECT_LT(frame.top(), 60);
    if (GetParam() == Qt::RightToLeft)
        EXPECT_GT(frame.left(), page->width() - 80);
    else
        EXPECT_LT(frame.right(), 80);

    QTest::mouseClick(menu, Qt::LeftButton);
    drainEvents();
    EXPECT_NE(dynamic_cast<PlainVC*>(rootNav()->topViewController()), nullptr);
    EXPECT_EQ(rootNav()->viewControllers().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Directions,
    PlaceholderMenuTest,
    ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
    [](const ::testing::TestParamInfo<Qt::LayoutDirection>& info) {
        return info.param == Qt::RightToLeft ? std::string("RightToLeft")
                                             : std::string("LeftToRight");
    });
} // namespace
