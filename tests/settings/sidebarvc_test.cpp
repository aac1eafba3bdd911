#include "platform/appsettings.h"
#include "platform/localizer.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/collectionview.h"
#include "platform/ui/focusring.h"
#include "settings/ratepopupvc.h"
#include "settings/selectlanguagevc.h"
#include "settings/settingsfixture.h"
#include "settings/sidebarcell.h"
#include "settings/sidebarvc.h"
#include "settings/supportmailhelper.h"
#include "ui/appurls.h"
#include "ui/imagewidget.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
class SideBarTest : public SettingsScreenTest
{
protected:
    // Pushes a side bar wired to the recording opener and the given cache cleaner.
    SideBarVC* pushSideBar(CacheCleaner cleaner = CacheCleaner())
    {
        auto screen = std::make_unique<SideBarVC>(urls, mail, std::move(cleaner));
        SideBarVC* sideBar = screen.get();
        nav->push(std::move(screen), Animated::No);
        drainEvents();
        return sideBar;
    }

    void tapRow(SideBarVC* sideBar, const QString& objectName)
    {
        auto* row = sideBar->view()->findChild<QWidget*>(objectName);
        ASSERT_NE(row, nullptr) << objectName.toStdString();
        QTest::mouseClick(row, Qt::LeftButton);
        drainEvents();
    }

    [[nodiscard]] AlertController* alert() const
    {
        return qobject_cast<AlertController*>(nav->presentedViewController());
    }

    void pressAlertButton(int index)
    {
        ASSERT_NE(alert(), nullptr);
        auto* button = alert()->view()->findChild<QAbstractButton*>(
            QStringLiteral("alertAction%1").arg(index));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        drainEvents();
    }

    RecordingUrlOpener opener;
    AppUrls urls { opener };
    SupportMailHelper mail { MailComposer::shared(), opener, SupportReport::current };
};

TEST_F(SideBarTest, SixRowsInOrderWithTitlesAndIcons)
{
    SideBarVC* sideBar = pushSideBar();
    const QStringList expected = {
        "language", "moreapps", "privacypolicy", "rateus", "support", "clearcache"
    };
    CollectionView* list = sideBar->collectionView();
    ASSERT_EQ(list->numberOfItems(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rawValue(sideBar->data.at(i)), expected.at(i));
        auto* cell = qobject_cast<SideBarCell*>(list->cellForItem(i));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->lbl()->text(), localized(expected.at(i)));
        EXPECT_FALSE(cell->img()->image().isNull());
    }
    EXPECT_GE(list->geometry().top(), sideBar->appLogo()->geometry().bottom() + 20);
}

TEST_F(SideBarTest, RowHeightByIdiom)
{
    for (const auto& [idiom, height] : { std::pair { Idiom::Phone, 50 }, { Idiom::Pad, 80 } }) {
        Device::setIdiom(idiom);
        SideBarVC* sideBar = pushSideBar();
        CollectionView* list = sideBar->collectionView();
        for (int i = 0; i < list->numberOfItems(); ++i) {
            EXPECT_EQ(list->frameForItem(i).height(), height);
            EXPECT_EQ(list->frameForItem(i).width(), list->width());
        }
        nav->popToRootViewController(Animated::No);
        drainEvents();
    }
}

TEST_F(SideBarTest, LanguageAndRateRowsGoThroughTheRouter)
{
    SideBarVC* sideBar = pushSideBar();
    tapRow(sideBar, QStringLiteral("languageRow"));
    EXPECT_NE(top<SelectLanguageVC>(), nullptr);

    nav->popViewController(Animated::No);
    drainEvents();
    tapRow(sideBar, QStringLiteral("rateusRow"));
    auto* popup = qobject_cast<RatePopupVC*>(nav->presentedViewController());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->modalPresentationStyle(), PresentationStyle::OverFullScreen);
}

TEST_F(SideBarTest, BackButtonPops)
{
    SideBarVC* sideBar = pushSideBar();
    QTest::mouseClick(sideBar->backBtn(), Qt::LeftButton);
    drainEvents();
    EXPECT_EQ(nav->topViewController(), home.data());
}

TEST_F(SideBarTest, WebAndMailRowsOpenTheirAddresses)
{
    SideBarVC* sideBar = pushSideBar();
    tapRow(sideBar, QStringLiteral("moreappsRow"));
    tapRow(sideBar, QStringLiteral("privacypolicyRow"));
    tapRow(sideBar, QStringLiteral("supportRow"));
    ASSERT_EQ(opener.opened.size(), 3);
    EXPECT_EQ(opener.opened.at(0), AppUrls::moreAppsUrl());
    EXPECT_EQ(opener.opened.at(1), AppUrls::privacyPolicyUrl());
    EXPECT_EQ(opener.opened.at(2).scheme(), QStringLiteral("mailto"));
}

TEST_F(SideBarTest, PrivacyAddressThatIsNoWebUrlDoesNothing)
{
    SideBarVC* sideBar = pushSideBar();
    for (const char* address : { "not a url", "ftp://quillory.app/privacy", "https://", "" }) {
        AppSettings::store().setString(
            QStringLiteral("privacyPolicyUrl"), QString::fromLatin1(address));
        tapRow(sideBar, QStringLiteral("privacypolicyRow"));
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(SideBarTest, ClearCacheAsksFirstAndCancelKeepsEverything)
{
    bool cleared = false;
    CacheCleaner::Steps steps = CacheCleaner::storeSteps();
    steps.deleteRecords = [&cleared] {
        cleared = true;
    };
    SideBarVC* sideBar = pushSideBar(CacheCleaner(steps));
    tapRow(sideBar, QStringLiteral("clearcacheRow"));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->message(), localized(QStringLiteral("clearcacheconfirmmsg")));
    ASSERT_EQ(alert()->actions().size(), 2);
    EXPECT_EQ(alert()->actions().at(0).style, AlertController::ActionStyle::Cancel);
    pressAlertButton(0);
    EXPECT_FALSE(cleared);
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(SideBarTest, ClearCacheConfirmedSaysWhatHappened)
{
    for (const bool fails : { false, true }) {
        SCOPED_TRACE(fails ? "a folder remains" : "all cleared");
        CacheCleaner::Steps steps = CacheCleaner::storeSteps();
        if (fails)
            steps.folderRemains = [](const QString& folder) {
                return folder == "Fonts";
            };
        SideBarVC* sideBar = pushSideBar(CacheCleaner(steps));
        tapRow(sideBar, QStringLiteral("clearcacheRow"));
        pressAlertButton(1);
        ASSERT_NE(alert(), nullptr);
        EXPECT_EQ(alert()->alertTitle(), localized(QStringLiteral("clearcache")));
        EXPECT_EQ(alert()->message(),
            localized(
                fails ? QStringLiteral("clearcachefailedmsg") : QStringLiteral("clearcachemsg")));
        ASSERT_EQ(alert()->actions().size(), 1);
        EXPECT_EQ(alert()->actions().first().title, QStringLiteral("OK"));
        alert()->dismiss(Animated::No);
        nav->popToRootViewController(Animated::No);
        drainEvents();
    }
}

struct RowRingCase
{
    const char* name;
    bool languageScreen;
    QMargins card; // where the row's card lies inside its cell
};

class RowRingTest : public SideBarTest, public ::testing::WithParamInterface<RowRingCase>
{ };

// The keyboard's ring goes round the card a row draws, inside the row: not as wide as the
// whole list, nor over the gap to the next row, and never cut at the list's top.
TEST_P(RowRingTest, TheRingGoesRoundTheCardOfTheRow)
{
    FocusRing::install();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    SideBarVC* sideBar = pushSideBar();
    ViewController* screen = sideBar;
    if (GetParam().languageScreen) {
        auto languages = std::make_unique<SelectLanguageVC>();
        screen = languages.get();
        nav->push(std::move(languages), Animated::No);
        drainEvents();
    }
    auto* list = screen->view()->findChild<CollectionView*>();
    ASSERT_NE(list, nullptr);
    for (const QSize size : { QSize(430, 932), QSize(390, 844) }) {
        window->resize(size);
        drainEvents();
        list->setFocus(Qt::TabFocusReason);
        drainEvents();
        QWidget* ring = FocusRing::visibleRing();
        ASSERT_NE(ring, nullptr);
        const QWidget* row = list->cellForItem(list->currentItem());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ring->parentWidget(), row->parentWidget());
        EXPECT_EQ(ring->geometry(), row->geometry().marginsRemoved(GetParam().card));
        list->clearFocus();
    }
}

INSTANTIATE_TEST_SUITE_P(Lists,
    RowRingTest,
    ::testing::Values(RowRingCase { "SideBar", false, QMargins(20, 0, 20, 0) },
        RowRingCase { "Languages", true, QMargins(20, 1, 20, 9) }),
    [](const ::testing::TestParamInfo<RowRingCase>& info) { return info.param.name; });
} // namespace
