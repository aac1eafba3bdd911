#include "settings/supportmailhelper.h"

#include "platform/appsettings.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/ui/viewcontroller.h"
#include "platform/urlopener.h"
#include "ui/keywindow.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
const QString kDefaultRecipient = QStringLiteral("support@quillory.app");

bool isPlainMailAddress(const QString& address)
{
    // Letters, digits and a few marks only: nothing that could start a query or a second
    // address inside the mail URL.
    static const QRegularExpression pattern(
        QStringLiteral("^[A-Za-z0-9._+-]+@[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+$"));
    return pattern.match(address).hasMatch();
}
} // namespace

SupportReport SupportReport::current()
{
    SupportReport report;
    report.deviceModel = Device::modelName();
    report.systemVersion = Device::systemVersion();
    const QString version = QCoreApplication::applicationVersion();
    report.buildVersion = version.isEmpty() ? QStringLiteral("N/A") : version;
    return report;
}

SupportMailHelper::SupportMailHelper(MailComposer& composer, UrlOpener& opener, ReportSource report)
    : m_composer(composer)
    , m_opener(opener)
    , m_report(std::move(report))
{ }

SupportMailHelper& SupportMailHelper::shared()
{
    static SupportMailHelper* const instance =
        new SupportMailHelper(MailComposer::shared(), UrlOpener::shared(), SupportReport::current);
    return *instance;
}

std::optional<QString> SupportMailHelper::recipient()
{
    const QString address =
        AppSettings::string(QStringLiteral("supportMailAddress"), kDefaultRecipient).trimmed();
    if (!isPlainMailAddress(address)) {
        logLine(QStringLiteral("Error: The support mail address is not a valid mail address."));
        return std::nullopt;
    }
    return address;
}

QString SupportMailHelper::subject(const SupportReport& report)
{
    return QStringLiteral("Quillory | iOS | ") + report.buildVersion;
}

QString SupportMailHelper::htmlBody(const SupportReport& report)
{
    return QStringLiteral("<br><br>\n<b>Device:</b> ") + report.deviceModel.toHtmlEscaped()
        + QStringLiteral("<br>\n<b>iOS Version:</b> ") + report.systemVersion.toHtmlEscaped()
        + QStringLiteral("<br>\n<b>Build Version:</b> ") + report.buildVersion.toHtmlEscaped()
        + QStringLiteral("<br>\n<b>UX Version:</b> ") + report.uxVersion.toHtmlEscaped()
        + QStringLiteral("<br>\nThis information will help us solve your problem faster. "
                         "Thanks for your cooperation!<br>");
}

QString SupportMailHelper::plainBody(const SupportReport& report)
{
    return QStringLiteral("Device Type: ") + report.deviceModel + QStringLiteral("\niOS Version: ")
        + report.systemVersion + QStringLiteral("\nBuild Version: ") + report.buildVersion
        + QStringLiteral("\nUX Version: ") + report.uxVersion;
}

std::optional<QUrl> SupportMailHelper::mailtoUrl(
    const QString& recipient, const SupportReport& report)
{
    if (!isPlainMailAddress(recipient))
        return std::nullopt;
    // ":", "@", "/" and "?" mean nothing inside a query value; "&", "=", "+", "#" and "%" are
    // encoded, so the body stays one value whatever the report holds.
    const QByteArray body = QUrl::toPercentEncoding(plainBody(report), QByteArrayLiteral(":@/?"));
    const QByteArray text =
        QByteArrayLiteral("mailto:") + recipient.toLatin1() + QByteArrayLiteral("?body=") + body;
    const QUrl url = QUrl::fromEncoded(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

void SupportMailHelper::openSupportMail()
{
    if (!m_composer.canSendMail()) {
        openMailtoFallback();
        return;
    }
    const std::optional<QString> to = recipient();
    if (!to)
        return;
    const SupportReport report = m_report();
    std::unique_ptr<ViewController> composer =
        m_composer.makeComposer({ { *to }, subject(report), htmlBody(report) }, this);
    ViewController* presenter = currentPresenter();
    if (!composer || !presenter)
        return;
    presenter->present(std::move(composer), Animated::Yes);
}

void SupportMailHelper::openMailtoFallback()
{
    const std::optional<QString> to = recipient();
    if (!to)
        return;
    if (const std::optional<QUrl> url = mailtoUrl(*to, m_report()))
        m_opener.open(*url);
}

void SupportMailHelper::mailComposeControllerDidFinish(
    ViewController* composer, MailComposeResult result)
{
    Q_UNUSED(result);
    if (composer)
        composer->dismiss(Animated::Yes);
}
