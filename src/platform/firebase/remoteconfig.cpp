#include "platform/firebase/remoteconfig.h"

#include "platform/apppaths.h"
#include "platform/checkedint64.h"
#include "platform/firebase/firebaseauth.h"
#include "platform/http/httpclient.h"
#include "platform/mainqueue.h"

#include <QFile>
#include <QJsonDocument>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTimeZone>
#include <QWaitCondition>

#include <utility>

namespace {
constexpr std::int64_t kTokenMarginMs = 60 * 60 * 1000;
constexpr std::int64_t kFallbackTokenLifetimeMs = 60 * 60 * 1000;
const QByteArray kSdkVersion = "quillory-1";

// An installation id as the service expects it: 17 random bytes whose first four bits are
// 0111, written as 22 characters of URL-safe Base64.
QString newInstallationId()
{
    QByteArray bytes(17, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = static_cast<char>(QRandomGenerator::system()->bounded(256));
    bytes[0] = static_cast<char>(0x70 | (static_cast<unsigned char>(bytes[0]) & 0x0F));
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals).left(22));
}

// "604800s" -> milliseconds from `now`; an hour when the duration is malformed, not positive or
// too long to count from `now`.
std::int64_t durationMs(const QString& text, std::int64_t now)
{
    QString digits = text;
    if (digits.endsWith(QLatin1Char('s')))
        digits.chop(1);
    bool ok = false;
    const double seconds = digits.toDouble(&ok);
    const std::optional<std::int64_t> expiry =
        ok ? CheckedInt64::afterSeconds(now, seconds) : std::nullopt;
    return expiry ? *expiry - now : kFallbackTokenLifetimeMs;
}

HttpRequest jsonPost(const QUrl& url, const QJsonObject& body)
{
    HttpRequest request = FirebaseEndpoints::request(url);
    request.method = "POST";
    request.headers = { { "Content-Type", "application/json" } };
    request.body = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return request;
}

Expected<QJsonObject> answerObject(const HttpResult& result, const QString& service)
{
    if (result.isError())
        return Expected<QJsonObject>::failure(FirebaseErrors::networkDescription());
    const HttpResponse& response = result.response();
    const QJsonDocument document = QJsonDocument::fromJson(response.body);
    if (!response.isSuccess()) {
        const QString code = FirebaseErrors::errorCode(response.body);
        return Expected<QJsonObject>::failure(
            QStringLiteral("The %1 refused the request (HTTP status %2%3).")
                .arg(service)
                .arg(response.status)
                .arg(code.isEmpty() ? QString() : QStringLiteral(", ") + code));
    }
    if (!document.isObject())
        return Expected<QJsonObject>::failure(
            QStringLiteral("The %1 sent an answer that cannot be read.").arg(service));
    return document.object();
}

// The text values of an object; anything else under a key is not a configuration value.
QHash<QString, QString> stringEntries(const QJsonObject& object)
{
    QHash<QString, QString> values;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it->isString())
            values.insert(it.key(), it->toString());
    }
    return values;
}

QByteArray escaped(const QString& text)
{
    return QUrl::toPercentEncoding(text);
}

// The values as a JSON object, added in the object's own order: each key then joins the end,
// where one out of order would move every key after it.
QJsonObject activeObject(const QHash<QString, QString>& values)
{
    QStringList keys = values.keys();
    keys.sort();
    QJsonObject object;
    for (const QString& key : std::as_const(keys))
        object.insert(key, values.value(key));
    return object;
}

void writeStateFile(const QString& path, const QJsonObject& state)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QJsonDocument(state).toJson(QJsonDocument::Compact));
    if (file.commit())
        AppPaths::makeOwnerOnly(path);
}

// The project number: from the options, else the second field of the app id (1:<n>:ios:...).
QString projectNumber(const FirebaseOptions& options)
{
    if (!options.gcmSenderId.isEmpty())
        return options.gcmSenderId;
    const QString fromAppId = options.googleAppId.section(QLatin1Char(':'), 1, 1);
    return fromAppId.isEmpty() ? options.projectId : fromAppId;
}
} // namespace

// One write of the state file at a time, the newest last: a write whose state is older than
// one already written is skipped.
struct RemoteConfig::StateWriter
{
    QMutex mutex;
    QWaitCondition idle;
    quint64 handedOver = 0;
    quint64 written = 0;
    int pending = 0;
};

// The state file as the pooled thread read it.
struct RemoteConfig::KeptState
{
    QMutex mutex;
    QWaitCondition read;
    bool done = false;
    State state;
};

RemoteConfig::RemoteConfig(
    HttpClient& http, std::function<FirebaseOptions()> options, QString stateFile, CloudClock clock)
    : m_http(http)
    , m_options(std::move(options))
    , m_stateFile(std::move(stateFile))
    , m_clock(std::move(clock))
    , m_writer(std::make_shared<StateWriter>())
    , m_kept(std::make_shared<KeptState>())
{
    // Megabytes of kept values take longer to read than a frame.
    MainQueue::background([kept = m_kept, path = m_stateFile, self = QPointer<RemoteConfig>(this)] {
        State state = readStateFile(path);
        {
            QMutexLocker lock(&kept->mutex);
            kept->state = std::move(state);
            kept->done = true;
            kept->read.wakeAll();
        }
        MainQueue::async([self] {
            if (self)
                self->keptStateRead();
        });
    });
}

RemoteConfig::~RemoteConfig()
{
    // A new instance must find the last state this one kept.
    QMutexLocker lock(&m_writer->mutex);
    while (m_writer->pending > 0)
        m_writer->idle.wait(&m_writer->mutex);
}

RemoteConfig& RemoteConfig::shared()
{
    static RemoteConfig* const instance = new RemoteConfig(HttpClient::shared(),
        &FirebaseApp::options,
        AppPaths::dataFolder() + QStringLiteral("/RemoteConfig.json"),
        systemCloudClock());
    return *instance;
}

QString RemoteConfig::stringValue(const QString& key)
{
    takeKeptState();
    return m_state.active.value(key);
}

std::optional<std::int64_t> RemoteConfig::lastFetchTime()
{
    takeKeptState();
    return m_state.lastFetchTime;
}

void RemoteConfig::takeKeptState()
{
    if (!m_kept)
        return;
    {
        QMutexLocker lock(&m_kept->mutex);
        while (!m_kept->done)
            m_kept->read.wait(&m_kept->mutex);
        m_state = std::move(m_kept->state);
    }
    m_kept.reset();
}

void RemoteConfig::keptStateRead()
{
    takeKeptState();
    const QList<Completion> waiting = std::exchange(m_fetchesWaitingForState, {});
    for (const Completion& completion : waiting)
        fetchAndActivate(completion);
}

void RemoteConfig::fetchAndActivate(Completion completion)
{
    if (m_kept) {
        m_fetchesWaitingForState.append(std::move(completion));
        return;
    }
    const std::int64_t now = m_clock();
    if (m_state.lastFetchTime && now >= *m_state.lastFetchTime
        && now - *m_state.lastFetchTime < std::int64_t(m_minimumFetchIntervalSeconds) * 1000) {
        MainQueue::async([completion] {
            completion(RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData, {});
        });
        return;
    }
    QPointer<RemoteConfig> self(this);
    withInstallation([self, completion](const QString& error) {
        if (!self)
            return;
        if (!error.isEmpty()) {
            completion(RemoteConfigFetchAndActivateStatus::error, error);
            return;
        }
        self->fetch(completion);
    });
}

void RemoteConfig::withInstallation(std::function<void(const QString& error)> next)
{
    if (m_state.fid.isEmpty() || m_state.installationRefreshToken.isEmpty()) {
        createInstallation(std::move(next));
        return;
    }
    if (m_state.authToken.isEmpty() || m_state.authTokenExpiresAt - kTokenMarginMs <= m_clock()) {
        refreshInstallationToken(std::move(next));
        return;
    }
    MainQueue::async([next] { next({}); });
}

void RemoteConfig::createInstallation(std::function<void(const QString& error)> next)
{
    const Expected<QUrl> base = FirebaseEndpoints::installations();
    if (!base) {
        MainQueue::async([next, error = base.error()] { next(error); });
        return;
    }
    const FirebaseOptions options = m_options();
    const QString fid = newInstallationId();
    QJsonObject body;
    body.insert(QStringLiteral("fid"), fid);
    body.insert(QStringLiteral("appId"), options.googleAppId);
    body.insert(QStringLiteral("authVersion"), QStringLiteral("FIS_v2"));
    body.insert(QStringLiteral("sdkVersion"), QString::fromLatin1(kSdkVersion));
    HttpRequest request =
        jsonPost(FirebaseEndpoints::join(
                     *base, "/v1/projects/" + escaped(options.projectId) + "/installations"),
            body);
    request.headers.append({ "x-goog-api-key", options.apiKey.toUtf8() });
    QPointer<RemoteConfig> self(this);
    m_http.send(request, [self, fid, next](const HttpResult& result) {
        if (!self)
            return;
        const Expected<QJsonObject> answer =
            answerObject(result, QStringLiteral("installations service"));
        if (!answer) {
            next(answer.error());
            return;
        }
        const QJsonObject token = answer->value(QLatin1String("authToken")).toObject();
        const QString refreshToken = answer->value(QLatin1String("refreshToken")).toString();
        const QString authToken = token.value(QLatin1String("token")).toString();
        if (refreshToken.isEmpty() || authToken.isEmpty()) {
            next(QStringLiteral("The installations service returned no token."));
            return;
        }
        const QString answeredFid = answer->value(QLatin1String("fid")).toString();
        self->m_state.fid = answeredFid.isEmpty() ? fid : answeredFid;
        self->m_state.installationRefreshToken = refreshToken;
        self->m_state.authToken = authToken;
        const std::int64_t now = self->m_clock();
        self->m_state.authTokenExpiresAt =
            now + durationMs(token.value(QLatin1String("expiresIn")).toString(), now);
        self->save();
        next({});
    });
}

void RemoteConfig::refreshInstallationToken(std::function<void(const QString& error)> next)
{
    const Expected<QUrl> base = FirebaseEndpoints::installations();
    if (!base) {
        MainQueue::async([next, error = base.error()] { next(error); });
        return;
    }
    const FirebaseOptions options = m_options();
    QJsonObject installation;
    installation.insert(QStringLiteral("sdkVersion"), QString::fromLatin1(kSdkVersion));
    QJsonObject body;
    body.insert(QStringLiteral("installation"), installation);
    HttpRequest request =
        jsonPost(FirebaseEndpoints::join(*base,
                     "/v1/projects/" + escaped(options.projectId) + "/installations/"
                         + escaped(m_state.fid) + "/authTokens:generate"),
            body);
    request.headers.append({ "x-goog-api-key", options.apiKey.toUtf8() });
    request.headers.append(
        { "Authorization", "FIS_v2 " + m_state.installationRefreshToken.toUtf8() });
    QPointer<RemoteConfig> self(this);
    m_http.send(request, [self, next](const HttpResult& result) {
        if (!self)
            return;
        const Expected<QJsonObject> answer =
            answerObject(result, QStringLiteral("installations service"));
        if (!answer) {
            // A deleted installation must be created anew on the next attempt.
            const int status = result.isError() ? 0 : result.response().status;
            if (status == 401 || status == 404) {
                self->m_state.fid.clear();
                self->m_state.installationRefreshToken.clear();
                self->save();
            }
            next(answer.error());
            return;
        }
        const QString token = answer->value(QLatin1String("token")).toString();
        if (token.isEmpty()) {
            next(QStringLiteral("The installations service returned no token."));
            return;
        }
        self->m_state.authToken = token;
        const std::int64_t now = self->m_clock();
        self->m_state.authTokenExpiresAt =
            now + durationMs(answer->value(QLatin1String("expiresIn")).toString(), now);
        self->save();
        next({});
    });
}

void RemoteConfig::fetch(Completion completion)
{
    const Expected<QUrl> base = FirebaseEndpoints::remoteConfig();
    if (!base) {
        MainQueue::async([completion, error = base.error()] {
            completion(RemoteConfigFetchAndActivateStatus::error, error);
        });
        return;
    }
    const FirebaseOptions options = m_options();
    QJsonObject body;
    body.insert(QStringLiteral("appInstanceId"), m_state.fid);
    body.insert(QStringLiteral("appInstanceIdToken"), m_state.authToken);
    body.insert(QStringLiteral("appId"), options.googleAppId);
    body.insert(QStringLiteral("countryCode"), QLocale::territoryToCode(QLocale().territory()));
    body.insert(QStringLiteral("languageCode"), QLocale().name().replace(QLatin1Char('_'), '-'));
    body.insert(QStringLiteral("platformVersion"), QSysInfo::productVersion());
    body.insert(QStringLiteral("timeZone"), QString::fromLatin1(QTimeZone::systemTimeZoneId()));
    body.insert(QStringLiteral("appVersion"), QStringLiteral(QUILLORY_VERSION));
    body.insert(QStringLiteral("packageName"), options.bundleId);
    body.insert(QStringLiteral("sdkVersion"), QString::fromLatin1(kSdkVersion));
    const QUrl url = FirebaseEndpoints::join(*base,
        "/v1/projects/" + escaped(projectNumber(options)) + "/namespaces/firebase:fetch",
        "key=" + escaped(options.apiKey));
    HttpRequest request = jsonPost(url, body);
    request.maxBodyBytes = FirebaseEndpoints::kMaxConfigurationBytes;
    QPointer<RemoteConfig> self(this);
    m_http.send(request, [self, completion](const HttpResult& result) {
        if (!self)
            return;
        // Megabytes of configuration take far longer to read than a turn of the event loop.
        MainQueue::background([self, completion, result] {
            const Expected<FetchedConfiguration> fetched = readFetch(result);
            MainQueue::async([self, completion, fetched] {
                if (!self)
                    return;
                if (!fetched) {
                    completion(RemoteConfigFetchAndActivateStatus::error, fetched.error());
                    return;
                }
                const RemoteConfigFetchAndActivateStatus status = self->applyFetch(*fetched);
                // Answered once the state is kept, so that a new launch finds it.
                self->save([self, completion, status] {
                    if (self)
                        completion(status, {});
                });
            });
        });
    });
}

Expected<RemoteConfig::FetchedConfiguration> RemoteConfig::readFetch(const HttpResult& result)
{
    const Expected<QJsonObject> answer =
        answerObject(result, QStringLiteral("remote-configuration service"));
    if (!answer)
        return Expected<FetchedConfiguration>::failure(answer.error());
    const QString state = answer->value(QLatin1String("state")).toString();
    FetchedConfiguration fetched;
    // Nothing new arrived: the values already active stay, as after a throttled fetch.
    fetched.unchanged = state == QLatin1String("NO_CHANGE");
    if (state == QLatin1String("NO_TEMPLATE") || state == QLatin1String("EMPTY_CONFIG")
        || fetched.unchanged)
        return fetched;
    const QJsonObject entries = answer->value(QLatin1String("entries")).toObject();
    if (entries.size() > kMaxValues)
        return Expected<FetchedConfiguration>::failure(
            QStringLiteral("The remote-configuration service sent more than %1 values.")
                .arg(kMaxValues));
    fetched.entries = stringEntries(entries);
    return fetched;
}

RemoteConfigFetchAndActivateStatus RemoteConfig::applyFetch(const FetchedConfiguration& fetched)
{
    if (!fetched.unchanged)
        m_state.active = fetched.entries;
    m_state.lastFetchTime = m_clock();
    return fetched.unchanged ? RemoteConfigFetchAndActivateStatus::successUsingPreFetchedData
                             : RemoteConfigFetchAndActivateStatus::successFetchedFromRemote;
}

RemoteConfig::State RemoteConfig::readStateFile(const QString& path)
{
    State kept;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return kept;
    const QJsonObject state = QJsonDocument::fromJson(file.readAll()).object();
    kept.fid = state.value(QLatin1String("fid")).toString();
    kept.installationRefreshToken = state.value(QLatin1String("refreshToken")).toString();
    kept.authToken = state.value(QLatin1String("authToken")).toString();
    // A time out of range is as malformed as one that is no number: the token counts as
    // expired, and the configuration as never fetched.
    kept.authTokenExpiresAt = CheckedInt64::nonNegativeFromDouble(
        state.value(QLatin1String("authTokenExpiresAt")).toDouble())
                                  .value_or(0);
    const QJsonValue last = state.value(QLatin1String("lastFetchTime"));
    if (last.isDouble())
        kept.lastFetchTime = CheckedInt64::nonNegativeFromDouble(last.toDouble());
    kept.active = stringEntries(state.value(QLatin1String("active")).toObject());
    return kept;
}

void RemoteConfig::save(std::function<void()> saved) const
{
    QJsonObject state;
    state.insert(QStringLiteral("fid"), m_state.fid);
    state.insert(QStringLiteral("refreshToken"), m_state.installationRefreshToken);
    state.insert(QStringLiteral("authToken"), m_state.authToken);
    state.insert(QStringLiteral("authTokenExpiresAt"), double(m_state.authTokenExpiresAt));
    if (m_state.lastFetchTime)
        state.insert(QStringLiteral("lastFetchTime"), double(*m_state.lastFetchTime));
    quint64 generation = 0;
    {
        QMutexLocker lock(&m_writer->mutex);
        generation = ++m_writer->handedOver;
        ++m_writer->pending;
    }
    // Megabytes of values take far longer to write out than a turn of the event loop.
    MainQueue::background([writer = m_writer,
                              generation,
                              path = m_stateFile,
                              state,
                              active = m_state.active,
                              saved = std::move(saved)]() mutable {
        QMutexLocker lock(&writer->mutex);
        if (generation > writer->written) {
            state.insert(QStringLiteral("active"), activeObject(active));
            writeStateFile(path, state);
            writer->written = generation;
        }
        if (saved)
            MainQueue::async(std::move(saved));
        if (--writer->pending == 0)
            writer->idle.wakeAll();
    });
}
