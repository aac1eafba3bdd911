#include "platform/firebase/firebaseauth.h"

#include "platform/apppaths.h"
#include "platform/checkedint64.h"
#include "platform/firebase/firebaseoptions.h"
#include "platform/http/httpclient.h"
#include "platform/mainqueue.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>

namespace {
// A token this close to its end is refreshed before use.
constexpr std::int64_t kRefreshMarginMs = 5 * 60 * 1000;

QString jsonString(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toString();
}

// The "error" object of a refusal's body (empty when there is none).
QJsonObject errorObject(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object().value(QLatin1String("error")).toObject();
}

bool isPermanentRefreshFailure(const QString& code)
{
    static const QStringList permanent = { QStringLiteral("INVALID_REFRESH_TOKEN"),
        QStringLiteral("TOKEN_EXPIRED"),
        QStringLiteral("USER_NOT_FOUND"),
        QStringLiteral("USER_DISABLED"),
        QStringLiteral("INVALID_GRANT_TYPE") };
    return permanent.contains(code);
}

HttpRequest postRequest(const QUrl& url, const QByteArray& contentType, const QByteArray& body)
{
    HttpRequest request = FirebaseEndpoints::request(url);
    request.method = "POST";
    request.headers = { { "Content-Type", contentType } };
    request.body = body;
    return request;
}

QByteArray keyQuery(const QString& apiKey)
{
    return "key=" + QUrl::toPercentEncoding(apiKey);
}

// The JSON object of a 2xx answer, or the description of why there is none.
Expected<QJsonObject> answerObject(const HttpResult& result)
{
    if (result.isError())
        return Expected<QJsonObject>::failure(FirebaseErrors::networkDescription());
    const HttpResponse& response = result.response();
    if (!response.isSuccess())
        return Expected<QJsonObject>::failure(
            FirebaseErrors::authDescription(response.body, response.status));
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (!document.isObject())
        return Expected<QJsonObject>::failure(
            QStringLiteral("The authentication server sent an answer that cannot be read."));
    return document.object();
}
} // namespace

QString FirebaseErrors::networkDescription()
{
    return QStringLiteral("A network error (such as a time-out, an interrupted connection or "
                          "an unreachable host) has occurred.");
}

QString FirebaseErrors::errorCode(const QByteArray& body)
{
    const QJsonObject error = errorObject(body);
    // Messages look like "CODE" or "CODE : detail"; only a plain upper-case code is trusted.
    const QString message = jsonString(error, "message").section(QLatin1Char(' '), 0, 0);
    static const QRegularExpression code(QStringLiteral("^[A-Z][A-Z0-9_]{1,63}$"));
    if (code.match(message).hasMatch())
        return message;
    const QString status = jsonString(error, "status");
    return code.match(status).hasMatch() ? status : QString();
}

QString FirebaseErrors::authDescription(const QByteArray& body, int status)
{
    const QString code = errorCode(body);
    const QString message = jsonString(errorObject(body), "message");
    if (message.contains(QLatin1String("API key"), Qt::CaseInsensitive)
        || code == QLatin1String("API_KEY_INVALID"))
        return QStringLiteral("The API key of the cloud options is not valid.");
    if (code == QLatin1String("ADMIN_ONLY_OPERATION")
        || code == QLatin1String("OPERATION_NOT_ALLOWED"))
        return QStringLiteral("Anonymous sign-in is not enabled for this cloud project.");
    if (code == QLatin1String("INVALID_REFRESH_TOKEN") || code == QLatin1String("TOKEN_EXPIRED")
        || code == QLatin1String("INVALID_GRANT_TYPE"))
        return QStringLiteral("The user's credential is no longer valid. The user must sign in "
                              "again.");
    if (code == QLatin1String("USER_NOT_FOUND"))
        return QStringLiteral("There is no user record for this identifier. The user may have "
                              "been deleted.");
    if (code == QLatin1String("USER_DISABLED"))
        return QStringLiteral("The user account has been disabled by an administrator.");
    if (code == QLatin1String("TOO_MANY_ATTEMPTS_TRY_LATER") || status == 429)
        return QStringLiteral("Too many requests have been sent from this device. Try again "
                              "later.");
    if (code == QLatin1String("PROJECT_DISABLED") || code == QLatin1String("PERMISSION_DENIED"))
        return QStringLiteral("This cloud project does not allow the request.");
    if (!code.isEmpty())
        return QStringLiteral("An internal error has occurred (%1).").arg(code);
    return QStringLiteral("An internal error has occurred (HTTP status %1).").arg(status);
}

FirebaseAuth::FirebaseAuth(
    HttpClient& http, std::function<QString()> apiKey, QString userFile, CloudClock clock)
    : m_http(http)
    , m_apiKey(std::move(apiKey))
    , m_userFile(std::move(userFile))
    , m_clock(std::move(clock))
    , m_user(readUserFile())
{ }

FirebaseAuth& FirebaseAuth::shared()
{
    static FirebaseAuth* const instance = new FirebaseAuth(
        HttpClient::shared(),
        [] { return FirebaseApp::options().apiKey; },
        AppPaths::dataFolder() + QStringLiteral("/FirebaseUser.json"),
        systemCloudClock());
    return *instance;
}

std::optional<FirebaseUser> FirebaseAuth::currentUser() const
{
    return m_user;
}

void FirebaseAuth::signInAnonymously(UserCompletion completion)
{
    const Expected<QUrl> base = FirebaseEndpoints::auth();
    if (!base) {
        MainQueue::async([completion, error = base.error()] { completion(std::nullopt, error); });
        return;
    }
    const QUrl url = FirebaseEndpoints::join(*base, "/v1/accounts:signUp", keyQuery(m_apiKey()));
    QPointer<FirebaseAuth> self(this);
    m_http.send(postRequest(url, "application/json", R"({"returnSecureToken":true})"),
        [self, completion](const HttpResult& result) {
            if (!self)
                return;
            const Expected<QJsonObject> answer = answerObject(result);
            if (!answer) {
                completion(std::nullopt, answer.error());
                return;
            }
            const QString uid = jsonString(*answer, "localId");
            const QString refreshToken = jsonString(*answer, "refreshToken");
            if (uid.isEmpty() || refreshToken.isEmpty()) {
                completion(std::nullopt, QString());
                return;
            }
            self->adoptTokens(uid,
                jsonString(*answer, "idToken"),
                refreshToken,
                jsonString(*answer, "expiresIn"));
            completion(self->m_user, QString());
        });
}

void FirebaseAuth::fetchIdToken(TokenCompletion completion, bool forceRefresh)
{
    if (!m_user) {
        MainQueue::async([completion] {
            completion(Expected<QString>::failure(QStringLiteral("No user is signed in.")));
        });
        return;
    }
    const bool fresh = !m_idToken.isEmpty() && m_idTokenExpiresAt - kRefreshMarginMs > m_clock();
    if (fresh && !forceRefresh) {
        MainQueue::async([completion, token = m_idToken] { completion(token); });
        return;
    }
    m_waitingForToken.append(std::move(completion));
    if (!m_refreshing)
        refresh();
}

void FirebaseAuth::refresh()
{
    m_refreshing = true;
    const Expected<QUrl> base = FirebaseEndpoints::secureToken();
    if (!base) {
        QPointer<FirebaseAuth> self(this);
        MainQueue::async([self, error = base.error()] {
            if (self)
                self->finishRefresh(Expected<QString>::failure(error));
        });
        return;
    }
    const QUrl url = FirebaseEndpoints::join(*base, "/v1/token", keyQuery(m_apiKey()));
    const QByteArray body =
        "grant_type=refresh_token&refresh_token=" + QUrl::toPercentEncoding(m_user->refreshToken);
    QPointer<FirebaseAuth> self(this);
    const QString uidAtStart = m_user->uid;
    m_http.send(postRequest(url, "application/x-www-form-urlencoded", body),
        [self, uidAtStart](const HttpResult& result) {
            if (!self)
                return;
            const Expected<QJsonObject> answer = answerObject(result);
            if (!answer) {
                const bool permanent = !result.isError()
                    && isPermanentRefreshFailure(FirebaseErrors::errorCode(result.response().body));
                if (permanent && self->m_user && self->m_user->uid == uidAtStart)
                    self->signOut();
                self->finishRefresh(Expected<QString>::failure(answer.error()));
                return;
            }
            const QString idToken = jsonString(*answer, "id_token");
            if (idToken.isEmpty() || !self->m_user) {
                self->finishRefresh(Expected<QString>::failure(
                    QStringLiteral("The authentication server returned no token.")));
                return;
            }
            const QString refreshToken = jsonString(*answer, "refresh_token");
            self->adoptTokens(self->m_user->uid,
                idToken,
                refreshToken.isEmpty() ? self->m_user->refreshToken : refreshToken,
                jsonString(*answer, "expires_in"));
            self->finishRefresh(idToken);
        });
}

void FirebaseAuth::finishRefresh(const Expected<QString>& token)
{
    m_refreshing = false;
    const QList<TokenCompletion> waiting = std::exchange(m_waitingForToken, {});
    for (const TokenCompletion& completion : waiting)
        completion(token);
}

void FirebaseAuth::adoptTokens(const QString& uid,
    const QString& idToken,
    const QString& refreshToken,
    const QString& expiresIn)
{
    const bool changed = !m_user || m_user->uid != uid || m_user->refreshToken != refreshToken;
    m_user = FirebaseUser { uid, refreshToken };
    m_idToken = idToken;
    bool ok = false;
    const qint64 seconds = expiresIn.toLongLong(&ok);
    const std::int64_t now = m_clock();
    const std::optional<std::int64_t> expiry =
        ok ? CheckedInt64::afterSeconds(now, static_cast<double>(seconds)) : std::nullopt;
    m_idTokenExpiresAt = expiry ? *expiry : now + 3600 * 1000;
    if (changed)
        writeUserFile(*m_user);
}

void FirebaseAuth::signOut()
{
    m_user.reset();
    m_idToken.clear();
    m_idTokenExpiresAt = 0;
    QFile::remove(m_userFile);
}

std::optional<FirebaseUser> FirebaseAuth::readUserFile() const
{
    QFile file(m_userFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    FirebaseUser user { jsonString(object, "uid"), jsonString(object, "refreshToken") };
    if (user.uid.isEmpty() || user.refreshToken.isEmpty())
        return std::nullopt;
    return user;
}

void FirebaseAuth::writeUserFile(const FirebaseUser& user) const
{
    QSaveFile file(m_userFile);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QJsonObject object;
    object.insert(QStringLiteral("uid"), user.uid);
    object.insert(QStringLiteral("refreshToken"), user.refreshToken);
    file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
    if (file.commit())
        AppPaths::makeOwnerOnly(m_userFile);
}
