#include "ui/unopenedaddressalert.h"

#include "platform/localizer.h"
#include "platform/log.h"
#include "platform/ui/alertcontroller.h"
#include "platform/ui/viewcontroller.h"
#include "ui/keywindow.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
bool isMail(const QUrl& url)
{
    return url.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0;
}
} // namespace

QString UnopenedAddressAlert::displayedAddress(const QUrl& url)
{
    if (isMail(url))
        return url.path(QUrl::FullyDecoded);
    return url.toDisplayString();
}

QString UnopenedAddressAlert::wrappable(const QString& address)
{
    static const QString separators = QStringLiteral("/.?&=@-_");
    QString text;
    text.reserve(address.size() * 2);
    for (const QChar c : address) {
        text.append(c);
        if (separators.contains(c))
            text.append(QChar(0x200B)); // zero width space: a line may break here
    }
    return text;
}

void UnopenedAddressAlert::show(const QUrl& url)
{
    const bool mail = isMail(url);
    const QString address = displayedAddress(url);
    logLine(QStringLiteral("No program to open the address: ") + address);
    ViewController* presenter = currentPresenter();
    if (!presenter)
        return;
    const QString message =
        localized(mail ? QStringLiteral("openmailfailedmsg") : QStringLiteral("openlinkfailedmsg"))
        + QStringLiteral("\n\n") + wrappable(address);
    auto alert =
        std::make_unique<AlertController>(localized(mail ? QStringLiteral("openmailfailedtitle")
                                                         : QStringLiteral("openlinkfailedtitle")),
            message);
    alert->addAction({ localized(QStringLiteral("copyaddress")),
        AlertController::ActionStyle::Default,
        [address] {
            QGuiApplication::clipboard()->setText(address);
        } });
    alert->addAction({ localized(QStringLiteral("ok")), AlertController::ActionStyle::Cancel, {} });
    presenter->present(std::move(alert), Animated::Yes);
}
