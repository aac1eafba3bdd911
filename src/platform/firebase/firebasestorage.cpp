#include "platform/firebase/firebasestorage.h"

#include "platform/firebase/firebaseauth.h"
#include "platform/firebase/firebaseendpoints.h"
#include "platform/firebase/firebaseoptions.h"
#include "platform/http/httpclient.h"
#include "platform/mainqueue.h"

#include <QPointer>

namespace {
QString statusDescription(const QString& objectName, int status)
{
    if (status == 404)
        return QStringLiteral("Object %1 does not exist.").arg(objectName);
    if (status == 401)
        return QStringLiteral("User is not authenticated. Authenticate and try again.");
    if (status == 403)
        return QStringLiteral("User does not have permission to access %1.").arg(objectName);
    if (status == 429)
        return QStringLiteral("The storage quota of this project has been exceeded.");
    return QStringLiteral("An unknown error occurred (HTTP status %1).").arg(status);
}
} // namespace

FirebaseStorage::FirebaseStorage(
    HttpClient& http, FirebaseAuth* auth, std::function<QString()> bucket)
    : m_http(http)
    , m_auth(auth)
    , m_bucket(std::move(bucket))
{ }

FirebaseStorage& FirebaseStorage::shared()
{
    static FirebaseStorage* const instance = new FirebaseStorage(HttpClient::shared(),
        &FirebaseAuth::shared(),
        [] { return FirebaseApp::options().storageBucket; });
    return *instance;
}

void FirebaseStorage::getData(const QString& objectName, qint64 maxSize, DataCompletion completion)
{
    if (!m_auth || !m_auth->currentUser()) {
        download(objectName, maxSize, QString(), std::move(completion));
        return;
    }
    QPointer<FirebaseStorage> self(this);
    m_auth->fetchIdToken([self, objectName, maxSize, completion](const Expected<QString>& token) {
        if (!self)
            return;
        if (!token) {
            completion(Expected<QByteArray>::failure(token.error()));
            return;
        }
        self->download(objectName, maxSize, *token, completion);
    });
}

void FirebaseStorage::download(
    const QString& objectName, qint64 maxSize, const QString& idToken, DataCompletion completion)
{
    const Expected<QUrl> base = FirebaseEndpoints::storage();
    const QString bucket = m_bucket();
    if (!base || bucket.isEmpty() || objectName.isEmpty()) {
        const QString error =
            !base ? base.error() : QStringLiteral("No storage bucket or object name is set.");
        MainQueue::async([completion, error] { completion(Expected<QByteArray>::failure(error)); });
        return;
    }
    HttpRequest request = FirebaseEndpoints::request(FirebaseEndpoints::join(*base,
        "/v0/b/" + QUrl::toPercentEncoding(bucket) + "/o/" + QUrl::toPercentEncoding(objectName),
        "alt=media"));
    if (!idToken.isEmpty())
        request.headers.append({ "Authorization", "Firebase " + idToken.toUtf8() });
    request.maxBodyBytes = maxSize;
    m_http.send(request, [objectName, maxSize, completion](const HttpResult& result) {
        if (result.isError()) {
            completion(
                Expected<QByteArray>::failure(result.error().code == HttpTransportError::TooLarge
                        ? QStringLiteral("Object %1 is larger than %2 bytes.")
                              .arg(objectName)
                              .arg(maxSize)
                        : FirebaseErrors::networkDescription()));
            return;
        }
        const HttpResponse& response = result.response();
        if (!response.isSuccess()) {
            completion(
                Expected<QByteArray>::failure(statusDescription(objectName, response.status)));
            return;
        }
        completion(response.body);
    });
}
