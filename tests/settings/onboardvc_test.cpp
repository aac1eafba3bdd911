/*
 * Tests the onboarding screen opened through the app's router: stepping with next, skipping,
 * swiping, the page contents and the right-to-left layout. Each test opens the screen with
 * VCRoutes and drains events before reading the top of the fixture's navigation stack. Leaving
 * onboarding, by finishing or by skipping, must store the onboard flag and install the root
 * navigation controller as the window's root, which expectShellInstalled checks.
 */
#include "model/userdefaultsmanager.h"
#include "platform/localizer.h"
#include "platform/ui/collectionview.h"
#include "settings/onboardcell.h"
#include "settings/onboardvc.h"
#include "settings/pagecontrol.h"
#include "settings/settingsfixture.h"
#include "ui/imagewidget.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class OnboardTest : public SettingsScreenTest
{
protected:
    OnboardVC* openOnboarding()
    {
        // The route takes effect through queued work, so events are drained before the lookup; top
        // gives null if the screen is not on top.
        VCRoutes::shared().openOnboarding();
        drainEvents();
        return top<OnboardVC>();
    }

    void expectShellInstalled() const
    {
        EXPECT_TRUE(UserDefaultsManager::shared().boolValue(UserDefaultsManager::kOnBoard));
        ASSERT_NE(window->rootViewController(), nullptr);
        EXPECT_EQ(
            window->rootViewController()->objectName(), QStringLiteral("rootNavigationController"));
    }
};

TEST_F(OnboardTest, NextStepsThroughThePagesThenInstallsTheShell)
{
    OnboardVC* screen = openOnboarding();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->onboardCollectionView()->numberOfItems(), 3);
    EXPECT_EQ(screen->pageControl()->currentPage(), 0);

    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(screen->pageControl()->currentPage(), 1);
    EXPECT_FALSE(screen->skip()->isHidden());
    // The flag is written only when onboarding is left, not while paging.
    EXPECT_FALSE(UserDefaultsManager::shared().contains(UserDefaultsManager::kOnBoard));

    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(screen->pageControl()->currentPage(), 2);
    EXPECT_TRUE(screen->skip()->isHidden());
    EXPECT_EQ(screen->nextButton()->text(), localized(QStringLiteral("createthumbnail")));

    // The QPointer turns null once the screen is deleted, which shows the old screen was freed
    // when the shell replaced it.
    QPointer<OnboardVC> onboarding = screen;
    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    drainEvents();
    expectShellInstalled();
    EXPECT_FALSE(onboarding);
}

TEST_F(OnboardTest, SkipLeavesAtOnce)
{
    OnboardVC* screen = openOnboarding();
    QTest::mouseClick(screen->skip(), Qt::LeftButton);
    drainEvents();
    expectShellInstalled();
}

TEST_F(OnboardTest, SwipingFollowsThePageAndTheDotsDoNothing)
{
    OnboardVC* screen = openOnboarding();
    CollectionView* list = screen->onboardCollectionView();
    const qreal page = list->width();
    const QString nextText = localized(QStringLiteral("next"));

    // Setting the offset directly, with no click, must still update the dots, the skip button and
    // the next text from the scroll position.
    list->setContentOffset(QPointF(2 * page, 0), Animated::No);
    EXPECT_EQ(screen->pageControl()->currentPage(), 2);
    EXPECT_TRUE(screen->skip()->isHidden());
    EXPECT_EQ(screen->nextButton()->text(), localized(QStringLiteral("createthumbnail")));

    // The current page is the nearest whole page: an offset of 0.6 of a page gives index 1, so
    // skip shows again and next gets back its usual text.
    list->setContentOffset(QPointF(0.6 * page, 0), Animated::No); // nearer page 2 than page 1
    EXPECT_EQ(screen->pageControl()->currentPage(), 1);
    EXPECT_FALSE(screen->skip()->isHidden());
    EXPECT_EQ(screen->nextButton()->text(), nextText);

    // Tapping the dots must neither change the page nor move the list; the offset stays at 0.6 of
    // a page, rounded to whole pixels.
    QTest::mouseClick(screen->pageControl(), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(screen->pageControl()->currentPage(), 1);
    EXPECT_EQ(list->contentOffset().x(), qRound(0.6 * page));
}

TEST_F(OnboardTest, PagesShowTheirTextsAndPlaceTheirPictures)
{
    OnboardVC* screen = openOnboarding();
    CollectionView* list = screen->onboardCollectionView();
    for (int i = 0; i < 3; ++i) {
        list->setContentOffset(QPointF(i * list->width(), 0), Animated::No);
        auto* cell = qobject_cast<OnBoardCell*>(list->cellForItem(i));
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(cell->title()->text(), localized(QStringLiteral("title%1").arg(i + 1)));
        EXPECT_EQ(cell->detail()->text(), localized(QStringLiteral("detail%1").arg(i + 1)));
        // Only the third page fits its picture and puts it 80 below the top; the first two fill
        // and start at 0.
        const bool fit = i == 2;
        EXPECT_EQ(cell->img()->contentMode(),
            fit ? ContentMode::ScaleAspectFit : ContentMode::ScaleAspectFill);
        EXPECT_EQ(cell->onBoardImgTopConstraint(), fit ? 80 : 0);
        EXPECT_EQ(cell->img()->geometry().top(), fit ? 80 : 0);
    }
}

TEST_F(OnboardTest, AWrappedTitleShrinksThePicture)
{
    OnBoardCell cell;
    // A fixed phone-sized cell, so the short title fits on one line and the long one wraps.
    cell.resize(390, 844);
    cell.title()->setText(QStringLiteral("Short"));
    cell.configure(false);
    EXPECT_EQ(cell.imgViewHeightConstraint(), 0);
    const int fullHeight = cell.img()->height();

    cell.title()->setText(QStringLiteral("A title long enough that it cannot fit on one line"));
    cell.configure(false);
    // The height constraint goes from 0 to -40 once the title wraps, and the picture loses exactly
    // those 40 points.
    EXPECT_EQ(cell.imgViewHeightConstraint(), -40);
    EXPECT_EQ(cell.img()->height(), fullHeight - 40);
}
TEST_F(OnboardTest, RightToLeftStartsAtTheFirstPageOnTheRight)
{
    // Language and direction are both set before opening; the language goes back to English at the
    // end of the test.
    Localizer::shared().setCurrentLanguage(QStringLiteral("ar"));
    LayoutDirection::shared().applyForLanguage(QStringLiteral("ar"));
    OnboardVC* screen = openOnboarding();
    ASSERT_NE(screen, nullptr);
    CollectionView* list = screen->onboardCollectionView();
    const qreal page = list->width();
    // The pages run from the right: the first is at the right end of the strip.
    EXPECT_EQ(list->contentOffset().x(), 2 * page);
    EXPECT_EQ(list->frameForItem(0).left(), 0);
    EXPECT_EQ(screen->pageControl()->currentPage(), 0);
    EXPECT_FALSE(screen->skip()->isHidden());

    QTest::mouseClick(screen->nextButton(), Qt::LeftButton);
    drainEvents();
    // Next moves the offset one page width toward the start in right-to-left order, from two pages
    // to one.
    EXPECT_EQ(list->contentOffset().x(), page);
    EXPECT_EQ(screen->pageControl()->currentPage(), 1);
    EXPECT_EQ(list->frameForItem(1).left(), 0);
    Localizer::shared().setCurrentLanguage(QStringLiteral("en"));
}
} // namespace
