#include "app/customtabbarcontroller.h"
#include "app/routetestscreens.h"
#include "app/splashlogoview.h"
#include "app/splashvc.h"
#include "model/userdefaultsmanager.h"
#include "platform/log.h"
#include "platform/ui/animationspeed.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/ui/window.h"

#include <QTest>

#include <gtest/gtest.h>
#include <string>

namespace {
using LanguageVC = InputsVC<SelectLanguageInputs>;

// Runs the logo animation in real time, so its start can be seen.
class SplashVCTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { AnimationSpeed::setInstant(false); }
    void TearDown() override
    {
        AnimationSpeed::setInstant(true);
        drainEvents();
    }
};

// With "onBoard" set the splash makes way for the shell; on the first launch, for the
// language screen in its first-launch mode.
TEST_P(SplashVCTest, SignsInOnceAndInstallsTheNextScreenAfterItsPause)
{
    const bool onBoard = GetParam();
    if (onBoard)
        UserDefaultsManager::shared().setBool(UserDefaultsManager::kOnBoard, true);
    ScopedScreens screens;
    screens.add<LanguageVC>(QStringLiteral("SelectLanguageVC"));
    Window window;
    window.makeKeyAndVisible();
    int signIns = 0;
    // Sign-in that fails: the splash does not wait for it, so the next screen comes anyway.
    auto* splash = new SplashVC([&signIns] {
        ++signIns;
        logLine(QStringLiteral("Anonymous login failed: No user returned."));
    });
    window.setRootViewController(splash);
    splash->loadViewIfNeeded();

    EXPECT_EQ(signIns, 1);
    ASSERT_NE(splash->appLogo(), nullptr);
    EXPECT_DOUBLE_EQ(splash->appLogo()->scale(), 0); // starts invisible
    const QPoint logoCentre = splash->appLogo()->geometry().topLeft()
        + QPoint(splash->appLogo()->width() / 2, SplashLogoView::logoSide() / 2);
    EXPECT_LE((logoCentre - splash->view()->rect().center()).manhattanLength(), 2);

    ASSERT_TRUE(QTest::qWaitFor([&] { return splash->appLogo()->scale() >= 1; }, 30'000));
    EXPECT_EQ(window.rootViewController(), splash); // the pause has only begun

    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return qobject_cast<NavigationController*>(window.rootViewController()); }, 30'000));
    auto* nav = qobject_cast<NavigationController*>(window.rootViewController());
    EXPECT_TRUE(nav->isNavigationBarHidden());
    if (onBoard) {
        EXPECT_NE(qobject_cast<CustomTabBarController*>(nav->topViewController()), nullptr);
    } else {
        auto* languages = dynamic_cast<LanguageVC*>(nav->topViewController());
        ASSERT_NE(languages, nullptr);
        ASSERT_TRUE(languages->received.has_value());
        EXPECT_TRUE(languages->received->startLanguageScreen);
    }
    EXPECT_EQ(signIns, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Launches, SplashVCTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
        return info.param ? std::string("Onboarded") : std::string("FirstLaunch");
    });
} // namespace
