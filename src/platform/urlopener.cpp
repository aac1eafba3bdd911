#include "platform/urlopener.h"

#include <QDesktopServices>

UrlOpener& UrlOpener::shared()
{
    static UrlOpener* const instance = new DesktopUrlOpener; // lives as long as the process
    return *instance;
}

bool UrlOpener::isOpenable(const QUrl& url)
{
    if (!url.isValid() || url.isRelative())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        && !url.host().isEmpty();
}

bool UrlOpener::open(const QUrl& url)
{
    if (!isOpenable(url))
        return false;
    if (openValidated(url))
        return true;
    if (m_fallback)
        m_fallback(url);
    return false;
}

bool DesktopUrlOpener::openValidated(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
