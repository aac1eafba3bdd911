#include "ui/appurls.h"

#include "platform/appsettings.h"
#include "platform/ui/alertcontroller.h"
#include "platform/urlopener.h"
#include "ui/keywindow.h"

AppUrls::AppUrls(UrlOpener& opener)
    : m_opener(opener)
{ }

AppUrls& AppUrls::shared()
{
    static AppUrls* const instance = new AppUrls(UrlOpener::shared());
    return *instance;
}

QUrl AppUrls::moreAppsUrl()
{
    return QUrl(AppSettings::string(QStringLiteral("moreAppsUrl"),
                    QStringLiteral("https://apps.apple.com/developer/quillory/id1700000000")),
        QUrl::StrictMode);
}

QUrl AppUrls::privacyPolicyUrl()
{
    return QUrl(AppSettings::string(QStringLiteral("privacyPolicyUrl"),
                    QStringLiteral("https://quillory.app/privacy-policy/")),
        QUrl::StrictMode);
}

void AppUrls::openMoreApps() const
{
    const QUrl url = moreAppsUrl();
    // The store page is always a secure web address.
    if (url.scheme() != QLatin1String("https"))
        return;
    m_opener.open(url);
}

void AppUrls::openInSafari(const QUrl& url) const
{
    if (!currentPresenter())
        return;
    m_opener.open(url);
}

void AppUrls::showSimpleAlert(const QString& title, const QString& message) const
{
    ViewController* presenter = currentPresenter();
    if (!presenter)
        return;
    auto alert = std::make_unique<AlertController>(title, message);
    alert->addAction({ QStringLiteral("OK"), AlertController::ActionStyle::Default, {} });
    presenter->present(std::move(alert), Animated::Yes);
}
