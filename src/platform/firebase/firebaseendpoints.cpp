#include "platform/firebase/firebaseendpoints.h"

#include "platform/appsettings.h"
#include "platform/deploymentsettings.h"

#include <QDateTime>
#include <QHostAddress>

Expected<QUrl> FirebaseEndpoints::auth()
{
    return fromSetting(kAuthKey, QStringLiteral("https://identitytoolkit.googleapis.com"));
}

Expected<QUrl> FirebaseEndpoints::secureToken()
{
    return fromSetting(kSecureTokenKey, QStringLiteral("https://securetoken.googleapis.com"));
}

Expected<QUrl> FirebaseEndpoints::storage()
{
    return fromSetting(kStorageKey, QStringLiteral("https://firebasestorage.googleapis.com"));
}

Expected<QUrl> FirebaseEndpoints::installations()
{
    return fromSetting(
        kInstallationsKey, QStringLiteral("https://firebaseinstallations.googleapis.com"));
}

Expected<QUrl> FirebaseEndpoints::remoteConfig()
{
    return fromSetting(
        kRemoteConfigKey, QStringLiteral("https://firebaseremoteconfig.googleapis.com"));
}

Expected<QUrl> FirebaseEndpoints::fromSetting(const QString& key, const QString& fallback)
{
    const QUrl url(AppSettings::string(key, fallback), QUrl::StrictMode);
    if (!isAllowedUrl(url) || url.hasQuery() || url.hasFragment())
        return Expected<QUrl>::failure(
            QStringLiteral("The setting %1 is not an allowed service address.").arg(key));
    return url;
}

bool FirebaseEndpoints::isLoopbackHost(const QString& host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool FirebaseEndpoints::isAllowedUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

QUrl FirebaseEndpoints::join(
    const QUrl& base, const QByteArray& escapedPath, const QByteArray& escapedQuery)
{
    QByteArray text = base.toEncoded();
    while (text.endsWith('/'))
        text.chop(1);
    text += escapedPath;
    if (!escapedQuery.isEmpty())
        text += '?' + escapedQuery;
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

int FirebaseEndpoints::idleTimeoutMs()
{
    return DeploymentSettings::integer(kIdleTimeoutKey);
}

int FirebaseEndpoints::totalTimeoutMs()
{
    return DeploymentSettings::integer(kTotalTimeoutKey);
}

HttpRequest FirebaseEndpoints::request(const QUrl& url)
{
    HttpRequest request;
    request.url = url;
    request.idleTimeoutMs = idleTimeoutMs();
    request.totalTimeoutMs = totalTimeoutMs();
    request.maxBodyBytes = kMaxAnswerBytes;
    return request;
}

CloudClock systemCloudClock()
{
    return [] {
        return static_cast<std::int64_t>(QDateTime::currentMSecsSinceEpoch());
    };
}
