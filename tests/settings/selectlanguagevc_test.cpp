/*
 * Tests the language list screen in its two modes. In normal mode, pushed with startLanguageScreen
 * false, it has a back button, and a pick switches language and direction and replaces the
 * window's root, freeing the old stack along with this screen. In first-launch mode it hides back,
 * shows next, stays on top after a pick and leads to onboarding. The last test runs that path from
 * the router through onboarding to the shell and then a second launch. TearDown sets English back
 * before the fixture's own teardown.
 */
#include "model/userdefaultsmanager.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "settings/languagecell.h"
#include "settings/onboardvc.h"
#include "settings/selectlanguagevc.h"
#include "settings/settingsfixture.h"
#include "ui/imagewidget.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class SelectLanguageTest : public SettingsScreenTest
{
protected:
    SelectLanguageVC* pushLanguages(bool firstLaunch)
    {
        auto screen = std::make_unique<SelectLanguageVC>();
        // Set before the push; true selects the first-launch mode.
        screen->startLanguageScreen = firstLaunch;
        SelectLanguageVC* languages = screen.get();
        nav->push(std::move(screen), Animated::No);
        drainEvents();
        return languages;
    }

    static LanguageCell* cell(SelectLanguageVC* screen, int row)
    {
        return qobject_cast<LanguageCell*>(screen->languageCollectionView()->cellForItem(row));
    }

    static QList<int> checkedRows(SelectLanguageVC* screen)
    {
        QList<int> rows;
        for (int row = 0; row < screen->languageCollectionView()->numberOfItems(); ++row) {
            LanguageCell* languageCell = cell(screen, row);
            // A row counts as checked only if its cell exists, reports itself current and shows
            // its check image; rows with no cell are skipped.
            if (languageCell && languageCell->isCurrent()
                && !languageCell->selectedImg()->isHidden())
                rows << row;
        }
        return rows;
    }

    void TearDown() override
    {
        Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
        SettingsScreenTest::TearDown();
    }
};

TEST_F(SelectLanguageTest, ListsEveryLanguageWithItsFlagAndChecksTheCurrentOne)
{
    Localizer::shared().setCurrentLanguage(QStringLiteral("de"));
    SelectLanguageVC* screen = pushLanguages(false);
    CollectionView* list = screen->languageCollectionView();
    ASSERT_EQ(list->numberOfItems(), 17);
    ASSERT_NE(cell(screen, 0), nullptr);
    // The label is a space, then the flag, then the name with no gap.
    EXPECT_EQ(cell(screen, 0)->lbl()->text(), QStringLiteral(" \U0001F1F8\U0001F1E6Arabic"));
    // Each row spans the list's full width and is 55 high.
    EXPECT_EQ(list->frameForItem(3).size(), QSizeF(list->width(), 55));
    EXPECT_EQ(checkedRows(screen), QList<int> { 5 }); // German
}

TEST_F(SelectLanguageTest, NormalModeHasBackButtonAndTheListRunsPastTheBottom)
{
    SelectLanguageVC* screen = pushLanguages(false);
    EXPECT_FALSE(screen->backBtn()->isHidden());
    EXPECT_TRUE(screen->nextBtn()->isHidden());
    // In this mode the list ends 10 below the view's bottom edge.
    EXPECT_EQ(
        screen->languageCollectionView()->geometry().bottom() + 1, screen->view()->height() + 10);

    QTest::mouseClick(screen->backBtn(), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(nav->topViewController(), home.data());
}

TEST_F(SelectLanguageTest, APickSwitchesLanguageAndDirectionAndRebuildsTheInterface)
{
    // Arabic, then the same again, then English: each pick installs a new shell.
    for (const auto& [row, code] :
        { std::pair { 0, "ar" }, std::pair { 0, "ar" }, std::pair { 3, "en" } }) {
        // A pick replaces the root and frees the fixture's stack, so nav is null on later passes
        // and a fresh stack is installed before the next push.
        if (!nav) {
            nav = new NavigationController(std::unique_ptr<ViewController>(new PlainScreen));
            window->setRootViewController(nav);
        }
        QPointer<SelectLanguageVC> screen = pushLanguages(false);
        // Both QPointers turn null once the replacement frees what they point to.
        QPointer<ViewController> oldRoot = window->rootViewController();
        screen->selectLanguage(row);
        drainEvents();
        EXPECT_EQ(Localizer::shared().currentLanguage(), QString::fromLatin1(code));
        // Row 0 is Arabic, the only right-to-left pick here.
        EXPECT_EQ(QGuiApplication::layoutDirection(), row == 0 ? Qt::RightToLeft : Qt::LeftToRight);
        ASSERT_NE(window->rootViewController(), nullptr);
        EXPECT_EQ(
            window->rootViewController()->objectName(), QStringLiteral("rootNavigationController"));
        EXPECT_FALSE(oldRoot) << "the old root went with the replacement";
        EXPECT_FALSE(screen) << "the language screen went with it";
    }
}

TEST_F(SelectLanguageTest, FirstLaunchModeStaysAndLeadsToOnboarding)
{
    SelectLanguageVC* screen = pushLanguages(true);
    EXPECT_TRUE(screen->backBtn()->isHidden());
    EXPECT_FALSE(screen->nextBtn()->isHidden());
    // In this mode the title starts 20 from the left, and the list ends no lower than the top of
    // the next button.
    EXPECT_EQ(screen->titleLbl()->geometry().left(), 20);
    EXPECT_LE(
        screen->languageCollectionView()->geometry().bottom(), screen->nextBtn()->geometry().top());

    screen->selectLanguage(5); // German
    drainEvents();
    EXPECT_EQ(Localizer::shared().currentLanguage(), QStringLiteral("de"));
    // The pick changes the language but leaves the stack as it is; the next button is relabelled
    // in German.
    EXPECT_EQ(nav->topViewController(), screen) << "no rebuild in the first-launch mode";
    EXPECT_EQ(checkedRows(screen), QList<int> { 5 });
    EXPECT_EQ(screen->nextBtn()->text(), Localizer::string(QStringLiteral("next"), "de"));

    QTest::mouseClick(screen->nextBtn(), Qt::LeftButton);
    drainEvents();
    EXPECT_NE(top<OnboardVC>(), nullptr);
}
// The first launch as the app runs it: the router puts the language screen first, its next
// button leads to onboarding, and leaving onboarding records "onBoard" and brings the shell,
// which every later launch gets straight away.
TEST_F(SelectLanguageTest, FirstLaunchRunsThroughOnboardingToTheShell)
{
    // With no onboard flag stored yet, the router starts with the language screen in first-launch
    // mode, on a stack with its navigation bar hidden.
    VCRoutes::shared().setRootAfterSplash();
    drainEvents();
    auto* root = qobject_cast<NavigationController*>(window->rootViewController());
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->isNavigationBarHidden());
    auto* screen = qobject_cast<SelectLanguageVC*>(root->topViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->startLanguageScreen);
    EXPECT_TRUE(screen->backBtn()->isHidden());
    EXPECT_FALSE(screen->nextBtn()->isHidden());

    QTest::mouseClick(screen->nextBtn(), Qt::LeftButton);
    drainEvents();
    auto* onboarding = qobject_cast<OnboardVC*>(root->topViewController());
    ASSERT_NE(onboarding, nullptr);
    QTest::mouseClick(onboarding->skip(), Qt::LeftButton);
    drainEvents();
    EXPECT_TRUE(UserDefaultsManager::shared().boolValue(UserDefaultsManager::kOnBoard));
    auto* shellRoot = qobject_cast<NavigationController*>(window->rootViewController());
    ASSERT_NE(shellRoot, nullptr);
    EXPECT_EQ(
        shellRoot->topViewController()->objectName(), QStringLiteral("customTabBarController"));

    // Once the flag is stored, the same call goes straight to the shell.
    VCRoutes::shared().setRootAfterSplash(); // the next launch
    drainEvents();
    shellRoot = qobject_cast<NavigationController*>(window->rootViewController());
    ASSERT_NE(shellRoot, nullptr);
    EXPECT_EQ(
        shellRoot->topViewController()->objectName(), QStringLiteral("customTabBarController"));
}
} // namespace
