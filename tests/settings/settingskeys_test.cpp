#include "model/userdefaultsmanager.h"
#include "platform/ui/collectionview.h"
#include "settings/onboardvc.h"
#include "settings/pagecontrol.h"
#include "settings/ratepopupvc.h"
#include "settings/selectlanguagevc.h"
#include "settings/settingsfixture.h"
#include "settings/supportmailhelper.h"

#include <QTest>

#include <gtest/gtest.h>

// Return presses a settings screen's main button and Escape closes the rating popup, as the
// desktop's keyboard conventions have it.
namespace {
class SettingsKeysTest : public SettingsScreenTest
{
protected:
    void press(Qt::Key key)
    {
        QTest::keyClick(window->windowHandle(), key);
        drainEvents();
    }

    SelectLanguageVC* pushLanguages(bool firstLaunch)
    {
        auto screen = std::make_unique<SelectLanguageVC>();
        screen->startLanguageScreen = firstLaunch;
        SelectLanguageVC* languages = screen.get();
        nav->push(std::move(screen), Animated::No);
        drainEvents();
        return languages;
    }

    CountingReviewPrompt review;
    RecordingUrlOpener opener;
    SupportMailHelper mail { MailComposer::shared(), opener, SupportReport::current };
};

TEST_F(SettingsKeysTest, ReturnTurnsTheOnboardingPagesAndThenLeaves)
{
    VCRoutes::shared().openOnboarding();
    drainEvents();
    QPointer<OnboardVC> screen = top<OnboardVC>();
    ASSERT_TRUE(screen);
    press(Qt::Key_Return);
    EXPECT_EQ(screen->pageControl()->currentPage(), 1);
    press(Qt::Key_Enter);
    EXPECT_EQ(screen->pageControl()->currentPage(), 2);
    press(Qt::Key_Return);
    EXPECT_TRUE(UserDefaultsManager::shared().boolValue(UserDefaultsManager::kOnBoard));
    EXPECT_FALSE(screen);
}

TEST_F(SettingsKeysTest, ReturnOnTheLanguageScreenGoesOnOnlyInTheFirstLaunchMode)
{
    SelectLanguageVC* normal = pushLanguages(false);
    press(Qt::Key_Return);
    EXPECT_EQ(nav->topViewController(), normal) << "the hidden next button is not pressed";

    pushLanguages(true);
    press(Qt::Key_Return);
    EXPECT_NE(top<OnboardVC>(), nullptr);
}

TEST_F(SettingsKeysTest, ReturnRatesAndEscapeClosesTheRatingPopup)
{
    for (const Qt::Key key : { Qt::Key_Escape, Qt::Key_Return }) {
        SCOPED_TRACE(key);
        auto popup = std::make_unique<RatePopupVC>(review, mail);
        popup->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        QPointer<RatePopupVC> shown = popup.get();
        home->present(std::move(popup), Animated::No);
        drainEvents();
        press(key);
        EXPECT_FALSE(shown);
        EXPECT_EQ(review.requests, key == Qt::Key_Return ? 1 : 0);
        EXPECT_EQ(UserDefaultsManager::shared().boolValue(UserDefaultsManager::kIsRated),
            key == Qt::Key_Return);
    }
}
} // namespace
