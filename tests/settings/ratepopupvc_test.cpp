/*
 * Tests the rating popup: its item sizes, its cell looks, what each rating leads to and how the
 * popup leaves. presentPopup builds the popup with the fixture's counting review prompt and a mail
 * helper over a recording opener, presents it over the home screen, and returns a QPointer that
 * turns null once the popup is freed. The rating tests check an order: the rated flag is stored at
 * the tap, while the review request or mail comes only after the slide-out and dismissal, which
 * drainEvents lets run.
 */
#include "model/colortext.h"
#include "model/userdefaultsmanager.h"
#include "platform/assets.h"
#include "platform/localizer.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/collectionview.h"
#include "settings/ratecell.h"
#include "settings/ratepopupvc.h"
#include "settings/settingsfixture.h"
#include "settings/supportmailhelper.h"
#include "ui/linebreaks.h"
#include "ui/unopenedaddressalert.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class RatePopupTest : public SettingsScreenTest
{
protected:
    QPointer<RatePopupVC> presentPopup()
    {
        // The review prompt and mail helper passed here are fixture members, so they outlive the
        // popup.
        auto screen = std::make_unique<RatePopupVC>(review, mail);
        screen->setModalPresentationStyle(PresentationStyle::OverFullScreen);
        QPointer<RatePopupVC> popup = screen.get();
        home->present(std::move(screen), Animated::No);
        drainEvents();
        return popup;
    }

    [[nodiscard]] bool isRated() const
    {
        return UserDefaultsManager::shared().boolValue(UserDefaultsManager::kIsRated);
    }

    CountingReviewPrompt review;
    RecordingUrlOpener opener;
    // opener is declared above, so it is constructed before the helper that is given it.
    SupportMailHelper mail { MailComposer::shared(), opener, SupportReport::current };
};

TEST(RatePopupLayoutTest, ItemSizeFavoursTheSelectedRating)
{
    // Only the width depends on selection, 75 for the selected item and 58 for each other; the
    // height follows the area.
    EXPECT_EQ(RatePopupVC::itemSize(QSizeF(350, 110), true), QSizeF(75, 110));
    EXPECT_EQ(RatePopupVC::itemSize(QSizeF(350, 110), false), QSizeF(58, 110));
}

TEST(RatePopupLayoutTest, CellLookBySelection)
{
    RateCell cell;
    cell.resize(75, 116);
    // In both looks the corner radius is half the side rounded down: 65 gives 32 and 45 gives 22.
    cell.configure(true);
    EXPECT_EQ(cell.emojiViewSide(), 65);
    EXPECT_EQ(cell.emojiViewCornerRadius(), 32);
    EXPECT_EQ(cell.emojiView()->size(), QSize(65, 65));
    EXPECT_EQ(cell.emojiViewColor(), Assets::color(QStringLiteral("AccentColor")));
    EXPECT_EQ(cell.lbl()->font().pixelSize(), 12);

    cell.configure(false);
    EXPECT_EQ(cell.emojiViewSide(), 45);
    EXPECT_EQ(cell.emojiViewCornerRadius(), 22);
    EXPECT_EQ(cell.emojiView()->size(), QSize(45, 45));
    EXPECT_EQ(cell.emojiViewColor(), colorFromHex(QStringLiteral("#EBEBEB")));
    EXPECT_EQ(cell.lbl()->font().pixelSize(), 11);
}

TEST_F(RatePopupTest, OpensWithSuperSelectedAndThePanelInPlace)
{
    QPointer<RatePopupVC> popup = presentPopup();
    ASSERT_TRUE(popup);
    // super, the fifth rating, is selected on opening, and the panel sits at offset 0 with its
    // bottom on the view's bottom edge.
    EXPECT_EQ(popup->selectedRate, RatePopup::super);
    EXPECT_EQ(popup->mainViewOffset(), 0);
    EXPECT_EQ(popup->mainView()->geometry().bottom() + 1, popup->view()->height());
    CollectionView* list = popup->collectionView();
    ASSERT_EQ(list->numberOfItems(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* cell = qobject_cast<RateCell*>(list->cellForItem(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lbl()->text(), localized(rawValue(popup->rates.at(i))));
        EXPECT_EQ(cell->isSelected(), i == 4);
    }
}

TEST_F(RatePopupTest, RatingAsksForAReviewOrOpensTheMail)
{
    struct Row
    {
        int index;
        bool review;
    };
    // The first three ratings lead to mail and the last two to a review request.
    for (const Row row : { Row { 0, false },
             Row { 1, false },
             Row { 2, false },
             Row { 3, true },
             Row { 4, true } }) {
        SCOPED_TRACE(row.index);
        // Each pass clears the stored flag and both recorders, so no result carries over from the
        // rating before.
        UserDefaultsManager::shared().remove(UserDefaultsManager::kIsRated);
        review.requests = 0;
        opener.opened.clear();
        QPointer<RatePopupVC> popup = presentPopup();
        ASSERT_TRUE(popup);
        popup->selectRate(row.index);
        QTest::mouseClick(
            popup->view()->findChild<QPushButton*>(QStringLiteral("rateUsBtn")), Qt::LeftButton);
        EXPECT_TRUE(isRated()) << "stored at once, before the slide-out ends";
        EXPECT_TRUE(opener.opened.isEmpty()) << "the mail waits for the dismissal";
        drainEvents();
        EXPECT_FALSE(popup) << "slid out, dismissed and freed";
        EXPECT_EQ(nav->presentedViewController(), nullptr);
        EXPECT_EQ(review.requests, row.review ? 1 : 0);
        EXPECT_EQ(opener.opened.size(), row.review ? 0 : 1);
        if (!opener.opened.isEmpty()) {
            EXPECT_EQ(opener.opened.first().scheme(), QStringLiteral("mailto"));
        }
    }
}

TEST_F(RatePopupTest, ClosingLeavesIsRatedAlone)
{
    QPointer<RatePopupVC> popup = presentPopup();
    QTest::mouseClick(
        popup->view()->findChild<QPushButton*>(QStringLiteral("closeBtn")), Qt::LeftButton);
    drainEvents();
    EXPECT_FALSE(popup);
    EXPECT_FALSE(UserDefaultsManager::shared().contains(UserDefaultsManager::kIsRated));
    EXPECT_EQ(review.requests, 0);
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(RatePopupTest, SelectingReloadsOnlyTheTwoChangedItems)
{
    QPointer<RatePopupVC> popup = presentPopup();
    CollectionView* list = popup->collectionView();
    QList<QPointer<QWidget>> before;
    for (int i = 0; i < 5; ++i)
        before << list->cellForItem(i);

    // Selecting the current rating reloads just that item, so the first four cells are still the
    // same widget objects.
    popup->selectRate(4); // already selected: only that one item again
    EXPECT_EQ(popup->selectedRate, RatePopup::super);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list->cellForItem(i), before.at(i).data()) << i;

    before.clear();
    for (int i = 0; i < 5; ++i)
        before << list->cellForItem(i);
    // Going from 4 to 1 reloads only items 1 and 4; cells 0, 2 and 3 keep their widgets, and item
    // 1 is now the wider.
    popup->selectRate(1);
    EXPECT_EQ(popup->selectedRate, RatePopup::poor);
    for (const int kept : { 0, 2, 3 })
        EXPECT_EQ(list->cellForItem(kept), before.at(kept).data()) << kept;
    EXPECT_TRUE(qobject_cast<RateCell*>(list->cellForItem(1))->isSelected());
    EXPECT_FALSE(qobject_cast<RateCell*>(list->cellForItem(4))->isSelected());
    EXPECT_GT(list->frameForItem(1).width(), list->frameForItem(4).width());
}

TEST_F(RatePopupTest, ASecondTapWhileLeavingDoesNothing)
{
    QPointer<RatePopupVC> popup = presentPopup();
    popup->selectRate(2);
    // The second rate tap and the close tap during the leave are ignored, so rating 2 opens
    // exactly one mail address.
    popup->rateUsBtn();
    popup->rateUsBtn();
    popup->closeBtn();
    drainEvents();
    EXPECT_FALSE(popup);
    EXPECT_EQ(opener.opened.size(), 1);
}
} // namespace

namespace {
// Without a browser the review page comes as an alert with its address, over the screen the
// popup was opened from: the popup is gone first, so the alert is not dismissed with it.
class NoBrowser final : public UrlOpener
{
protected:
    // Every open fails here.
    bool openValidated(const QUrl&) override { return false; }
};

TEST_F(RatePopupTest, WithoutABrowserTheReviewAddressIsShownOnceThePopupHasGone)
{
    NoBrowser noBrowser;
    noBrowser.setFallback(UnopenedAddressAlert::show);
    DesktopReviewPrompt desktopReview(noBrowser);
    auto screen = std::make_unique<RatePopupVC>(desktopReview, mail);
    screen->setModalPresentationStyle(PresentationStyle::OverFullScreen);
    QPointer<RatePopupVC> popup = screen.get();
    home->present(std::move(screen), Animated::No);
    drainEvents();
    popup->rateUsBtn();
    // The popup leaves through an animation and deferred deletion, so events are drained again and
    // again until it is gone or qWaitFor times out.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        drainEvents();
        return !popup;
    }));
    auto* alert = qobject_cast<AlertController*>(nav->presentedViewController());
    ASSERT_NE(alert, nullptr);
    // The message is made plain and zero-width spaces (U+200B) are dropped before comparing, so
    // break marks inside the address do not split it.
    EXPECT_TRUE(LineBreaks::plain(alert->message())
                    .remove(QChar(0x200B))
                    .endsWith(DesktopReviewPrompt::reviewUrl().toDisplayString()));
}
} // namespace
