#include "platform/localizer.h"
#include "platform/ui/alertcontroller.h"
#include "platform/urlopener.h"
#include "ui/unopenedaddressalert.h"
#include "uitest_support.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A desktop without a browser or mail program: nothing opens.
class NothingOpens final : public UrlOpener
{
public:
    int attempts = 0;
    bool succeeds = false;

protected:
    bool openValidated(const QUrl&) override
    {
        ++attempts;
        return succeeds;
    }
};

QString withoutBreakChances(QString text)
{
    return text.remove(QChar(0x200B));
}

TEST(UnopenedAddressTest, OnlyAValidAddressThatNothingOpensReachesTheFallback)
{
    NothingOpens opener;
    QList<QUrl> fallen;
    opener.setFallback([&](const QUrl& url) { fallen << url; });

    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_TRUE(fallen.isEmpty()) << "an address we never open is not offered either";

    opener.succeeds = true;
    EXPECT_TRUE(opener.open(QUrl(QStringLiteral("https://quillory.app/privacy-policy"))));
    EXPECT_TRUE(fallen.isEmpty());

    opener.succeeds = false;
    EXPECT_FALSE(opener.open(QUrl(QStringLiteral("https://quillory.app/privacy-policy"))));
    EXPECT_EQ(fallen, QList<QUrl> { QUrl(QStringLiteral("https://quillory.app/privacy-policy")) });
}

TEST(UnopenedAddressTest, AMailShowsTheAddressAloneAndAPageItsWholeAddress)
{
    const QUrl mail = QUrl::fromEncoded("mailto:support@quillory.app?body=Device%20Type%3A%20PC");
    EXPECT_EQ(UnopenedAddressAlert::displayedAddress(mail), QStringLiteral("support@quillory.app"));
    const QUrl page(QStringLiteral("https://apps.example.com/developer/quillory/id1700000000"));
    EXPECT_EQ(UnopenedAddressAlert::displayedAddress(page), page.toString());
}

class UnopenedAddressAlertTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowActive(screen.window.get())); }

    [[nodiscard]] AlertController* alert() const
    {
        return qobject_cast<AlertController*>(screen.screen->presentedViewController());
    }

    KeyWindowWithScreen screen;
};

TEST_F(UnopenedAddressAlertTest, ShowsTheAddressAndCopiesItWithReturn)
{
    QGuiApplication::clipboard()->clear();
    UnopenedAddressAlert::show(QUrl(QStringLiteral("https://quillory.app/privacy-policy")));
    drainUiEvents();
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->alertTitle(), localized(QStringLiteral("openlinkfailedtitle")));
    EXPECT_TRUE(withoutBreakChances(alert()->message())
                    .endsWith(QStringLiteral("https://quillory.app/privacy-policy")));
    ASSERT_EQ(alert()->actions().size(), 2);
    EXPECT_EQ(alert()->actions().at(0).title, localized(QStringLiteral("copyaddress")));

    QTest::keyClick(screen.window->windowHandle(), Qt::Key_Return);
    drainUiEvents();
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QStringLiteral("https://quillory.app/privacy-policy"));
}

TEST_F(UnopenedAddressAlertTest, ALongAddressWrapsInsideTheCard)
{
    const QString address = QStringLiteral(
        "https://apps.example.com/developer/quillory-creative-studio/id1700000000?see=all");
    UnopenedAddressAlert::show(QUrl(address));
    drainUiEvents();
    ASSERT_NE(alert(), nullptr);
    auto* card = alert()->view()->findChild<QWidget*>(QStringLiteral("alertCard"));
    auto* message = alert()->view()->findChild<QLabel*>(QStringLiteral("alertMessage"));
    ASSERT_TRUE(card && message);
    ASSERT_GE(message->geometry().left(), 0);
    ASSERT_LE(message->geometry().right(), card->width());
    const QRect lines = QFontMetrics(message->font())
                            .boundingRect(QRect(0, 0, message->width(), 10000),
                                Qt::TextWordWrap | Qt::AlignCenter,
                                message->text());
    EXPECT_LE(lines.width(), message->width()) << "no line runs past the card";
    alert()->view()->grab().save(QStringLiteral("/tmp/d2/alert_address.png"));
    QTest::keyClick(screen.window->windowHandle(), Qt::Key_Escape);
    drainUiEvents();
    EXPECT_EQ(alert(), nullptr) << "Escape closes it without copying";
}
} // namespace
