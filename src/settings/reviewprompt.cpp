#include "settings/reviewprompt.h"

#include "platform/appsettings.h"
#include "platform/urlopener.h"

ReviewPrompt& ReviewPrompt::shared()
{
    static ReviewPrompt* const instance = new DesktopReviewPrompt(UrlOpener::shared());
    return *instance;
}

DesktopReviewPrompt::DesktopReviewPrompt(UrlOpener& opener)
    : m_opener(opener)
{ }

QUrl DesktopReviewPrompt::reviewUrl()
{
    return QUrl(AppSettings::string(QStringLiteral("appStoreReviewUrl"),
                    QStringLiteral("https://apps.apple.com/app/id1700000001?action=write-review")),
        QUrl::StrictMode);
}

void DesktopReviewPrompt::requestReview()
{
    const QUrl url = reviewUrl();
    // Like the store's own prompt, a request that cannot be shown is silently dropped.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return;
    m_opener.open(url);
}
