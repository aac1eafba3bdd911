#include "settings/mailcomposer.h"

#include "platform/ui/viewcontroller.h"

MailComposer& MailComposer::shared()
{
    static MailComposer* const instance = new DesktopMailComposer; // lives as long as the process
    return *instance;
}

std::unique_ptr<ViewController> DesktopMailComposer::makeComposer(
    const MailDraft& draft, MailComposeDelegate* delegate)
{
    Q_UNUSED(draft);
    Q_UNUSED(delegate);
    return nullptr;
}
