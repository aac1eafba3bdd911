#include "platform/appsettings.h"
#include "settings/settingsfixture.h"
#include "settings/supportmailhelper.h"
#include "support/logcapture.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {
SupportReport fixedReport()
{
    SupportReport report;
    report.deviceModel = QStringLiteral("ThinkPad X1 Carbon");
    report.systemVersion = QStringLiteral("12");
    report.buildVersion = QStringLiteral("1.4.2");
    return report;
}

// Gives one composer screen per draft and keeps the drafts.
class RecordingComposer final : public MailComposer
{
public:
    bool available = true;
    QList<MailDraft> drafts;
    QPointer<ViewController> last;
    MailComposeDelegate* delegate = nullptr;

    [[nodiscard]] bool canSendMail() const override { return available; }
    [[nodiscard]] std::unique_ptr<ViewController> makeComposer(
        const MailDraft& draft, MailComposeDelegate* mailDelegate) override
    {
        drafts << draft;
        delegate = mailDelegate;
        auto screen = std::make_unique<PlainScreen>();
        last = screen.get();
        return screen;
    }
};

class SupportMailTest : public SettingsScreenTest
{
protected:
    RecordingComposer composer;
    RecordingUrlOpener opener;
    SupportMailHelper helper { composer, opener, fixedReport };
};

TEST(SupportMailTextsTest, MailUrlForFixedValues)
{
    const std::optional<QUrl> url =
        SupportMailHelper::mailtoUrl(QStringLiteral("help@quillory.app"), fixedReport());
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->toString(QUrl::FullyEncoded),
        QStringLiteral("mailto:help@quillory.app?body=Device%20Type:%20ThinkPad%20X1%20Carbon"
                       "%0AiOS%20Version:%2012%0ABuild%20Version:%201.4.2%0AUX%20Version:%201.0"));
}

TEST(SupportMailTextsTest, ReportTextsCannotAddFieldsToTheMailUrl)
{
    SupportReport report = fixedReport();
    report.deviceModel = QStringLiteral("Box&cc=victim@example.com");
    report.systemVersion = QStringLiteral("1+1=2 #frag %41");
    report.buildVersion = QStringLiteral("2.0?subject=hi");
    const std::optional<QUrl> url =
        SupportMailHelper::mailtoUrl(QStringLiteral("help@quillory.app"), report);
    ASSERT_TRUE(url.has_value());
    EXPECT_EQ(url->path(), QStringLiteral("help@quillory.app"));
    EXPECT_TRUE(url->fragment().isEmpty());
    const QUrlQuery query(*url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().first, QStringLiteral("body"));
    EXPECT_EQ(items.first().second, SupportMailHelper::plainBody(report));
}

TEST(SupportMailTextsTest, RecipientsThatCouldBreakTheUrlAreRefused)
{
    for (const char* address : { "help@quillory.app?cc=x@y.z",
             "a@b.c&body=x",
             "help quillory@app.io",
             "no-at-sign",
             "@quillory.app",
             "help@",
             "help@localhost",
             "h%40@quillory.app",
             "" }) {
        EXPECT_FALSE(SupportMailHelper::mailtoUrl(QString::fromLatin1(address), fixedReport()))
            << address;
    }
}

TEST(SupportMailTextsTest, HtmlBodyEscapesTheReport)
{
    EXPECT_EQ(SupportMailHelper::htmlBody(fixedReport()),
        QStringLiteral("<br><br>\n<b>Device:</b> ThinkPad X1 Carbon<br>\n<b>iOS Version:</b> 12"
                       "<br>\n<b>Build Version:</b> 1.4.2<br>\n<b>UX Version:</b> 1.0<br>\n"
                       "This information will help us solve your problem faster. Thanks for "
                       "your cooperation!<br>"));
    SupportReport report = fixedReport();
    report.deviceModel = QStringLiteral("<img src=x onerror=alert(1)> & \"co\"");
    const QString html = SupportMailHelper::htmlBody(report);
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("&lt;img src=x onerror=alert(1)&gt; &amp; &quot;co&quot;")));
}

TEST(SupportMailTextsTest, BuildWithoutVersionReportsNotAvailable)
{
    const QString version = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    const SupportReport report = SupportReport::current();
    QCoreApplication::setApplicationVersion(version);
    EXPECT_EQ(report.buildVersion, QStringLiteral("N/A"));
    EXPECT_EQ(report.uxVersion, QStringLiteral("1.0"));
    EXPECT_EQ(SupportMailHelper::subject(report), QStringLiteral("Quillory | iOS | N/A"));
    EXPECT_TRUE(
        SupportMailHelper::plainBody(report).contains(QStringLiteral("Build Version: N/A")));
    EXPECT_TRUE(SupportMailHelper::htmlBody(report).contains(
        QStringLiteral("<b>Build Version:</b> N/A<br>")));
}

TEST_F(SupportMailTest, WithoutMailAccountTheDesktopGetsOneMailUrl)
{
    composer.available = false;
    helper.openSupportMail();
    drainEvents();
    EXPECT_TRUE(composer.drafts.isEmpty());
    ASSERT_EQ(opener.opened.size(), 1);
    const QUrl url = opener.opened.first();
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("support@quillory.app"));
    const QString body = QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded);
    EXPECT_EQ(body.split(QLatin1Char('\n')),
        QStringList({ "Device Type: ThinkPad X1 Carbon",
            "iOS Version: 12",
            "Build Version: 1.4.2",
            "UX Version: 1.0" }));
    EXPECT_EQ(home->presentedViewController(), nullptr);
}

TEST_F(SupportMailTest, ComposerGetsTheReportAndClosesWhateverTheOutcome)
{
    AppSettings::store().setString(
        QStringLiteral("supportMailAddress"), QStringLiteral("team@example.org"));
    for (const MailComposeResult result : { MailComposeResult::Cancelled,
             MailComposeResult::Saved,
             MailComposeResult::Sent,
             MailComposeResult::Failed }) {
        helper.openSupportMail();
        drainEvents();
        ASSERT_FALSE(composer.drafts.isEmpty());
        const MailDraft draft = composer.drafts.last();
        EXPECT_EQ(draft.recipients, QStringList { "team@example.org" });
        EXPECT_EQ(draft.subject, QStringLiteral("Quillory | iOS | 1.4.2"));
        EXPECT_EQ(draft.htmlBody, SupportMailHelper::htmlBody(fixedReport()));
        ASSERT_TRUE(composer.last);
        EXPECT_EQ(nav->presentedViewController(), composer.last.data());

        composer.delegate->mailComposeControllerDidFinish(composer.last, result);
        drainEvents();
        EXPECT_EQ(nav->presentedViewController(), nullptr);
        EXPECT_FALSE(composer.last) << "the dismissed composer is freed";
    }
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(SupportMailTest, AnInvalidSupportAddressOpensNothing)
{
    AppSettings::store().setString(
        QStringLiteral("supportMailAddress"), QStringLiteral("help@quillory.app?cc=x@y.z"));
    LogCapture log;
    composer.available = false;
    helper.openSupportMail();
    composer.available = true;
    helper.openSupportMail();
    drainEvents();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_TRUE(composer.drafts.isEmpty());
    EXPECT_EQ(log.lines(),
        QStringList(2, "Error: The support mail address is not a valid mail address."));
}
} // namespace
