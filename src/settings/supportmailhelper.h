#pragma once

#include "settings/mailcomposer.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class UrlOpener;

// What a support mail tells the publisher about the machine, read at the moment of the call.
struct SupportReport
{
    QString deviceModel;
    QString systemVersion;
    QString buildVersion; // "N/A" when the build has no version
    QString uxVersion = QStringLiteral("1.0");

    [[nodiscard]] static SupportReport current();
};

// Opens a mail to the publisher's support address with a short report of the machine: in the
// mail composer when there is one, otherwise as a mail address handed to the desktop.
class SupportMailHelper final : public MailComposeDelegate
{
public:
    using ReportSource = std::function<SupportReport()>;

    SupportMailHelper(MailComposer& composer, UrlOpener& opener, ReportSource report);
    SupportMailHelper(const SupportMailHelper&) = delete;
    SupportMailHelper& operator=(const SupportMailHelper&) = delete;

    // Wired to the desktop's composer and mail program.
    [[nodiscard]] static SupportMailHelper& shared();

    void openSupportMail();
    void openMailtoFallback();

    // Closes the composer, whatever the user did in it.
    void mailComposeControllerDidFinish(
        ViewController* composer, MailComposeResult result) override;

    // The support address of the build (setting "supportMailAddress"); nothing, with a
    // console line, when it is not a plain mail address.
    [[nodiscard]] static std::optional<QString> recipient();
    [[nodiscard]] static QString subject(const SupportReport& report);
    // The report as HTML, every value escaped.
    [[nodiscard]] static QString htmlBody(const SupportReport& report);
    [[nodiscard]] static QString plainBody(const SupportReport& report);
    // mailto:<recipient>?body=<body>, the body encoded as one query value so that nothing in
    // the report can add fields of its own.
    [[nodiscard]] static std::optional<QUrl> mailtoUrl(
        const QString& recipient, const SupportReport& report);

private:
    MailComposer& m_composer;
    UrlOpener& m_opener;
    ReportSource m_report;
};
