#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class ViewController;

// A mail ready for the user to look over and send.
struct MailDraft
{
    QStringList recipients;
    QString subject;
    QString htmlBody;
};

enum class MailComposeResult { Cancelled, Saved, Sent, Failed };

// Told once when the user leaves the composer, whatever the outcome.
class MailComposeDelegate
{
public:
    virtual ~MailComposeDelegate() = default;
    virtual void mailComposeControllerDidFinish(
        ViewController* composer, MailComposeResult result) = 0;
};

// The system's mail composer. The desktop has no mail account of its own, so its composer is
// never available and callers fall back to a mail address for the user's mail program; tests
// install a composer that records what it was given.
class MailComposer
{
public:
    MailComposer() = default;
    virtual ~MailComposer() = default;
    MailComposer(const MailComposer&) = delete;
    MailComposer& operator=(const MailComposer&) = delete;

    // The desktop composer of the process.
    [[nodiscard]] static MailComposer& shared();

    [[nodiscard]] virtual bool canSendMail() const = 0;
    // The composer screen for the draft, to be presented; nothing when mail cannot be sent.
    // The delegate must outlive the screen.
    [[nodiscard]] virtual std::unique_ptr<ViewController> makeComposer(
        const MailDraft& draft, MailComposeDelegate* delegate) = 0;
};

class DesktopMailComposer final : public MailComposer
{
public:
    [[nodiscard]] bool canSendMail() const override { return false; }
    [[nodiscard]] std::unique_ptr<ViewController> makeComposer(
        const MailDraft& draft, MailComposeDelegate* delegate) override;
};
