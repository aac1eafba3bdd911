// A new user's first launch against the sample cloud: the splash screen, the language list,
// the onboarding pages, then the shell whose home screen shows the cloud's catalogue.
#include "app/customtabbarcontroller.h"
#include "app/splashvc.h"
#include "browse/homevc.h"
#include "browse/templateinnercell.h"
#include "browse/templatemaincell.h"
#include "e2e/userflows.h"
#include "model/userdefaultsmanager.h"
#include "platform/ui/collectionview.h"
#include "settings/onboardvc.h"
#include "settings/pagecontrol.h"
#include "settings/selectlanguagevc.h"
#include "ui/imagewidget.h"

#include <QPushButton>

#include <gtest/gtest.h>

namespace {
class FirstLaunchTest : public ::testing::Test
{
protected:
    void TearDown() override { session.cleanUpAccounts(); }
    AppSession session;
};

TEST_F(FirstLaunchTest, SplashLanguageAndOnboardingLeadToTheCloudsCatalogue)
{
    const QString missing = session.useSampleCloud();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    ASSERT_TRUE(session.launch());

    EXPECT_NE(waitForScreen<SplashVC>(), nullptr);
    auto* language = waitForScreen<SelectLanguageVC>();
    ASSERT_NE(language, nullptr) << "the first launch shows the language list";
    EXPECT_TRUE(language->startLanguageScreen);
    ASSERT_NO_FATAL_FAILURE(tap(language->nextBtn()));

    auto* onboarding = waitForScreen<OnboardVC>();
    ASSERT_NE(onboarding, nullptr);
    // The sign-in and the index refresh run behind the first screens; a user reads the pages
    // for a while, so the shell is built after the refresh has landed.
    ASSERT_NO_FATAL_FAILURE(UserFlows::waitForIndexFiles());
    for (int page = 0; page < OnboardVC::numberOfPages(); ++page) {
        ASSERT_EQ(onboarding->pageControl()->currentPage(), page);
        ASSERT_NO_FATAL_FAILURE(tap(onboarding->nextButton()));
        if (page + 1 < OnboardVC::numberOfPages()) {
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return onboarding->pageControl()->currentPage() == page + 1; }));
        }
    }

    HomeVC* home = UserFlows::waitForHome();
    ASSERT_NE(home, nullptr);
    EXPECT_NE(visibleScreen<CustomTabBarController>(), nullptr);
    EXPECT_EQ(waitForScreen<OnboardVC>(0), nullptr);
    EXPECT_TRUE(UserDefaultsManager::shared().boolValue(UserDefaultsManager::kOnBoard));

    const QStringList expected = sampleCategoryNames();
    ASSERT_GE(expected.size(), 4);
    QStringList shown;
    for (const Category& category : home->visibleCategories())
        shown << category.name;
    EXPECT_EQ(shown, expected) << "the rows are the sample cloud's categories";

    for (const QString& name : expected) {
        TemplateMainCell* row = UserFlows::homeRow(home, name);
        ASSERT_NE(row, nullptr) << name.toStdString();
        ASSERT_NO_FATAL_FAILURE(UserFlows::waitForThumbnails(row, 2));
        auto* first = qobject_cast<TemplateInnerCell*>(row->collectionView()->cellForItem(0));
        EXPECT_TRUE(first->thumbnailUrl().toString().startsWith(session.cloudBase()))
            << first->thumbnailUrl().toString().toStdString();
        // A thumbnail is a cover picture: wide, and not one flat colour.
        const QImage picture = first->img()->image();
        EXPECT_GT(picture.width(), picture.height());
        EXPECT_NE(picture.pixel(picture.width() / 4, picture.height() / 2),
            picture.pixel(picture.width() * 3 / 4, picture.height() / 2));
    }
}
} // namespace
