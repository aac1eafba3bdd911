#include "platform/appsettings.h"
#include "platform/ui/alertcontroller.h"
#include "platform/urlopener.h"
#include "ui/appconstants.h"
#include "ui/appurls.h"
#include "uitest_support.h"

#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class RecordingOpener final : public UrlOpener
{
public:
    QList<QUrl> opened;

protected:
    bool openValidated(const QUrl& url) override
    {
        opened.append(url);
        return true;
    }
};

TEST(AppConstantsTest, PaletteHasThirtyNineColoursInColumnOrder)
{
    const QStringList& palette = colorPalette();
    ASSERT_EQ(palette.size(), 39);
    EXPECT_EQ(palette.at(0), QStringLiteral("#C0C0C0"));
    EXPECT_EQ(palette.at(2), QStringLiteral("#000000"));
    EXPECT_EQ(palette.at(7), QStringLiteral("#00FF00"));
    EXPECT_EQ(palette.at(8), QStringLiteral("#008000"));
    EXPECT_EQ(palette.at(24), QStringLiteral("#4169E1"));
    EXPECT_EQ(palette.at(38), QStringLiteral("#FFD700"));
    const QRegularExpression shape(QStringLiteral("^#[0-9A-F]{6}$"));
    for (const QString& colour : palette)
        EXPECT_TRUE(shape.match(colour).hasMatch()) << colour.toStdString();
    EXPECT_EQ(QSet<QString>(palette.begin(), palette.end()).size(), 39);
}

TEST(AppConstantsTest, PromptsOnboardingAndNotificationNames)
{
    ASSERT_EQ(samplePrompts().size(), 10);
    EXPECT_TRUE(samplePrompts().first().startsWith(QStringLiteral("A high-contrast tech")));
    EXPECT_TRUE(samplePrompts().last().endsWith(QStringLiteral("transformation clearly.")));
    EXPECT_EQ(onboardingTitleKeys(), (QStringList { "title1", "title2", "title3" }));
    EXPECT_EQ(onboardingDetailKeys(), (QStringList { "detail1", "detail2", "detail3" }));
    EXPECT_EQ(onboardingImageFits(), (QList<bool> { false, false, true }));
    ASSERT_EQ(onboardingImages().size(), 3);
    for (const QImage& image : onboardingImages())
        EXPECT_FALSE(image.isNull());
    EXPECT_EQ(QString(NotificationName::hideSearchTemplate), QStringLiteral("hideSearchTemplate"));
    EXPECT_EQ(QString(NotificationName::hideTopView), QStringLiteral("hideTopView"));
    EXPECT_EQ(QString(NotificationName::stickerSelected), QStringLiteral("stickerSelected"));
    EXPECT_EQ(QString(NotificationKey::selectedFilters), QStringLiteral("selectedFilters"));
    EXPECT_EQ(QString(NotificationKey::url), QStringLiteral("url"));
}

TEST(AppUrlsTest, SimpleAlertHasOneOkButtonThatOnlyClosesIt)
{
    RecordingOpener opener;
    AppUrls urls(opener);
    urls.showSimpleAlert(QStringLiteral("Nothing"), QStringLiteral("here")); // no key window
    KeyWindowWithScreen app;
    urls.showSimpleAlert(QStringLiteral("Export failed"), QStringLiteral("Please try again."));
    auto* alert = qobject_cast<AlertController*>(app.screen->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->modalPresentationStyle(), PresentationStyle::OverFullScreen);
    drainUiEvents();
    const QList<QPushButton*> buttons = alert->view()->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first()->text(), QStringLiteral("OK"));
    EXPECT_EQ(alert->view()->findChild<QLabel*>(QStringLiteral("alertTitle"))->text(),
        QStringLiteral("Export failed"));
    EXPECT_EQ(alert->view()->findChild<QLabel*>(QStringLiteral("alertMessage"))->text(),
        QStringLiteral("Please try again."));
    QPointer<AlertController> guard(alert);
    QTest::mouseClick(buttons.first(), Qt::LeftButton);
    QTest::mouseClick(buttons.first(), Qt::LeftButton); // a second tap changes nothing
    drainUiEvents();
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(app.screen->presentedViewController(), nullptr);
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST(AppUrlsTest, BrowserOpensOnlyWebAddressesAndOnlyWithAPresenter)
{
    RecordingOpener opener;
    AppUrls urls(opener);
    const QUrl policy(QStringLiteral("https://quillory.app/privacy"));
    urls.openInSafari(policy); // no screen to present from
    EXPECT_TRUE(opener.opened.isEmpty());
    KeyWindowWithScreen app;
    urls.openInSafari(policy);
    urls.openInSafari(QUrl(QStringLiteral("file:///etc/passwd")));
    urls.openInSafari(QUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(opener.opened, QList<QUrl> { policy });
}

TEST(AppUrlsTest, MoreAppsOpensTheSecureStorePageFromTheSettings)
{
    RecordingOpener opener;
    AppUrls urls(opener);
    urls.openMoreApps();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.first().scheme(), QStringLiteral("https"));
    for (const char* bad : { "http://apps.example.com/dev", "not a url at all", "" }) {
        AppSettings::store().setString(QStringLiteral("moreAppsUrl"), QString::fromLatin1(bad));
        opener.opened.clear();
        urls.openMoreApps();
        EXPECT_TRUE(opener.opened.isEmpty()) << bad;
    }
}

} // namespace
