#include "platform/http/httpclient.h"

#include "platform/mainqueue.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

namespace {
// What Qt's network thread may hold of one reply's body before it waits for the body to be
// read. Unbounded, it reads a fast body as quickly as the connection brings it and queues all
// of it for the interface thread.
constexpr qint64 kReadBufferBytes = 256 * 1024;
// What one turn of the event loop reads of a body; the rest waits for the next turn, so that a
// body arriving at full speed never holds the interface thread.
constexpr qint64 kReadSliceBytes = 256 * 1024;
// The first room a body of unknown length gets in memory; past it, it gets room for its whole
// limit. Grown at every doubling, a body is copied again each time, and one copy of tens of
// megabytes into fresh memory takes far longer than a turn.
constexpr qint64 kFirstRoomBytes = 1024 * 1024;

HttpError transportError(HttpTransportError code)
{
    switch (code) {
    case HttpTransportError::Cancelled:
        return { code, QStringLiteral("The request was cancelled.") };
    case HttpTransportError::TimedOut:
        return { code, QStringLiteral("The request timed out.") };
    case HttpTransportError::NotConnected:
        return { code, QStringLiteral("The network appears to be offline.") };
    case HttpTransportError::ConnectionLost:
        return { code, QStringLiteral("The network connection was lost.") };
    case HttpTransportError::ConnectionRefused:
        return { code, QStringLiteral("Could not connect to the server.") };
    case HttpTransportError::HostNotFound:
        return { code,
            QStringLiteral("A server with the specified host name could not be found.") };
    case HttpTransportError::SecureConnectionFailed:
        return { code, QStringLiteral("A secure connection to the server could not be made.") };
    case HttpTransportError::InvalidRequest:
        return { code, QStringLiteral("The request is not valid.") };
    case HttpTransportError::FileError:
        return { code, QStringLiteral("The answer could not be written to disk.") };
    case HttpTransportError::TooLarge:
        return { code, QStringLiteral("The answer is larger than allowed.") };
    case HttpTransportError::Other:
        break;
    }
    return { HttpTransportError::Other, QStringLiteral("The request failed.") };
}

// Qt reports an HTTP error status as a reply error too; only the errors below mean that no
// complete HTTP answer arrived. Qt's own error texts are never passed on: they carry the URL,
// and with it any token in its query.
std::optional<HttpTransportError> transportErrorOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return HttpTransportError::ConnectionRefused;
    case QNetworkReply::RemoteHostClosedError:
        return HttpTransportError::ConnectionLost;
    case QNetworkReply::HostNotFoundError:
        return HttpTransportError::HostNotFound;
    case QNetworkReply::TimeoutError:
        return HttpTransportError::TimedOut;
    case QNetworkReply::OperationCanceledError:
        return HttpTransportError::Cancelled;
    case QNetworkReply::SslHandshakeFailedError:
        return HttpTransportError::SecureConnectionFailed;
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return HttpTransportError::NotConnected;
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
    case QNetworkReply::UnknownNetworkError:
        return HttpTransportError::Other;
    default:
        break;
    }
    if (error >= QNetworkReply::ProxyConnectionRefusedError
        && error <= QNetworkReply::UnknownProxyError)
        return HttpTransportError::Other;
    return std::nullopt;
}

std::optional<HttpError> validate(const HttpRequest& request)
{
    const QString scheme = request.url.scheme();
    if (!request.url.isValid() || request.url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return HttpError { HttpTransportError::InvalidRequest,
            QStringLiteral("The request URL is not a valid web address.") };
    if (!HttpClient::isValidHeaderName(request.method))
        return HttpError { HttpTransportError::InvalidRequest,
            QStringLiteral("The request method is not valid.") };
    for (const auto& [name, value] : request.headers) {
        if (!HttpClient::isValidHeaderName(name) || !HttpClient::isValidHeaderValue(value))
            return HttpError { HttpTransportError::InvalidRequest,
                QStringLiteral("A request header is not valid.") };
    }
    return std::nullopt;
}
} // namespace

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

// One running request: its reply, its two timers and where its body goes.
class HttpClient::Task : public QObject
{
public:
    Task(HttpClient* client, HttpRequestId id, HttpRequest request, HttpCompletion completion)
        : QObject(client)
        , client(client)
        , id(id)
        , request(std::move(request))
        , completion(std::move(completion))
    {
        idleTimer.setSingleShot(true);
        totalTimer.setSingleShot(true);
        const auto timedOut = [this] {
            this->client->finishTask(this->id, transportError(HttpTransportError::TimedOut));
        };
        connect(&idleTimer, &QTimer::timeout, this, timedOut);
        connect(&totalTimer, &QTimer::timeout, this, timedOut);
    }

    void begin(QNetworkAccessManager* network)
    {
        if (!network) { // the client has ended its transfers for the quit
            client->finishTask(id, transportError(HttpTransportError::Cancelled));
            return;
        }
        if (!request.saveToFile.isEmpty()) {
            file = std::make_unique<QFile>(request.saveToFile);
            if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                file.reset();
                client->finishTask(id, transportError(HttpTransportError::FileError));
                return;
            }
        }
        QNetworkRequest networkRequest(request.url);
        for (const auto& [name, value] : request.headers)
            networkRequest.setRawHeader(name, value);
        // Redirects stay on the same scheme, host and port, so that headers such as the
        // user's token never follow them elsewhere.
        networkRequest.setAttribute(
            QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
        networkRequest.setTransferTimeout(0); // the timers below are the only time-outs
        reply = network->sendCustomRequest(networkRequest, request.method, request.body);
        // Qt starts a request that carries a body (as every custom request does) on the next
        // turn, and a read buffer size set before that start never reaches its network thread.
        QMetaObject::invokeMethod(
            this, [this] { limitReadBuffer(); }, Qt::QueuedConnection);
        connect(reply, &QNetworkReply::readyRead, this, [this] {
            if (!drainQueued)
                drain();
        });
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { checkDeclaredLength(); });
        connect(reply, &QNetworkReply::uploadProgress, this, [this] { touch(); });
        connect(reply, &QNetworkReply::finished, this, [this] {
            replyFinished = true;
            if (!drainQueued)
                drain();
        });
        if (request.idleTimeoutMs > 0)
            idleTimer.start(request.idleTimeoutMs);
        if (request.totalTimeoutMs > 0)
            totalTimer.start(request.totalTimeoutMs);
    }

    void touch()
    {
        if (request.idleTimeoutMs > 0)
            idleTimer.start(request.idleTimeoutMs);
    }

    void limitReadBuffer()
    {
        if (reply)
            reply->setReadBufferSize(kReadBufferBytes);
    }

    // A head that declares a body over the limit ends the request before any of it is read.
    void checkDeclaredLength()
    {
        touch();
        limitReadBuffer(); // once more, should the first have come before Qt started
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (request.maxBodyBytes >= 0 && declared.isValid()
            && declared.toLongLong() > request.maxBodyBytes) {
            client->finishTask(id, transportError(HttpTransportError::TooLarge));
            return;
        }
        if (!file && request.maxBodyBytes >= 0 && declared.isValid() && body.isEmpty())
            body.reserve(declared.toLongLong()); // room for all of it at once
    }

    // Reads one slice of what has arrived; a turn of the event loop later reads the next. The
    // answer completes once the reply has finished and all of it is read.
    void drain()
    {
        drainQueued = false;
        if (!reply)
            return; // ended while this turn was queued
        touch();
        // What is already buffered counts too: a body over the limit ends before it is read.
        if (request.maxBodyBytes >= 0
            && received + reply->bytesAvailable() > request.maxBodyBytes) {
            client->finishTask(id, transportError(HttpTransportError::TooLarge));
            return;
        }
        const QByteArray slice = reply->read(kReadSliceBytes);
        if (!slice.isEmpty() && !keep(slice))
            return;
        if (!slice.isEmpty() && reply->bytesAvailable() > 0) {
            drainQueued = true;
            QMetaObject::invokeMethod(
                this, [this] { drain(); }, Qt::QueuedConnection);
            return;
        }
        if (replyFinished)
            complete();
    }

    // Moves a slice into memory or the file; false when the task has ended because of it.
    bool keep(const QByteArray& slice)
    {
        received += slice.size();
        if (request.maxBodyBytes >= 0 && received > request.maxBodyBytes) {
            client->finishTask(id, transportError(HttpTransportError::TooLarge));
            return false;
        }
        if (!file) {
            makeRoom(slice.size());
            body += slice;
            return true;
        }
        if (file->write(slice) != slice.size()) {
            client->finishTask(id, transportError(HttpTransportError::FileError));
            return false;
        }
        return true;
    }

    void makeRoom(qint64 more)
    {
        if (request.maxBodyBytes < 0 || body.size() + more <= body.capacity())
            return;
        body.reserve(body.isEmpty() ? std::min(request.maxBodyBytes, kFirstRoomBytes)
                                    : request.maxBodyBytes);
    }

    void complete()
    {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (const auto transport = transportErrorOf(reply->error())) {
            client->finishTask(id, transportError(*transport));
            return;
        }
        // Any other reply error with a status is an answer like any other (a redirect status
        // without a Location header, for one, is reported as an unknown protocol).
        if (!status.isValid()) {
            client->finishTask(id, transportError(HttpTransportError::Other));
            return;
        }
        if (file && !file->flush()) {
            client->finishTask(id, transportError(HttpTransportError::FileError));
            return;
        }
        HttpResponse response;
        response.status = status.toInt();
        for (const auto& pair : reply->rawHeaderPairs())
            response.headers.append({ pair.first, pair.second });
        response.body = std::move(body);
        response.filePath = file ? request.saveToFile : QString();
        client->finishTask(id, std::move(response));
    }

    // Stops everything that could still report; a failed request leaves no partial file.
    void close(bool failed)
    {
        idleTimer.stop();
        totalTimer.stop();
        if (reply) {
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
            reply = nullptr;
        }
        if (file) {
            file->close();
            if (failed)
                file->remove();
            file.reset();
        }
    }

    HttpClient* client;
    HttpRequestId id;
    HttpRequest request;
    HttpCompletion completion;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QFile> file;
    QByteArray body;
    qint64 received = 0;
    bool replyFinished = false;
    bool drainQueued = false;
    QTimer idleTimer;
    QTimer totalTimer;
};

HttpClient::HttpClient(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent)
    , m_network(network)
{ }

HttpClient::~HttpClient()
{
    for (Task* task : std::as_const(m_tasks))
        task->close(true);
}

HttpClient& HttpClient::shared()
{
    static HttpClient* const instance = [] {
        QCoreApplication* app = QCoreApplication::instance();
        auto* network = new QNetworkAccessManager;
        network->moveToThread(app->thread());
        auto* client = new HttpClient(network);
        client->moveToThread(app->thread());
        client->setParent(app);
        // The client closes its requests before the manager and their replies go with it.
        network->setParent(client);
        client->m_ownsNetwork = true;
        qAddPostRoutine([] { HttpClient::shared().endTransfersForQuit(); });
        return client;
    }();
    return *instance;
}

void HttpClient::endTransfersForQuit()
{
    const QList<Task*> tasks = m_tasks.values();
    m_tasks.clear();
    for (Task* task : tasks) {
        task->close(true);
        task->deleteLater();
    }
    if (m_ownsNetwork)
        delete m_network;
    m_network = nullptr;
}

bool HttpClient::isValidHeaderName(const QByteArray& name)
{
    static const QByteArray kTokenPunctuation = "!#$%&'*+-.^_`|~";
    if (name.isEmpty())
        return false;
    for (const char c : name) {
        const bool alphanumeric =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alphanumeric && !kTokenPunctuation.contains(c))
            return false;
    }
    return true;
}

bool HttpClient::isValidHeaderValue(const QByteArray& value)
{
    return !value.contains('\r') && !value.contains('\n') && !value.contains('\0');
}

HttpRequestId HttpClient::send(HttpRequest request, HttpCompletion completion)
{
    const HttpRequestId id = m_nextId++;
    if (MainQueue::isMainThread()) {
        start(id, std::move(request), std::move(completion));
        return id;
    }
    QMetaObject::invokeMethod(
        this,
        [this, id, request = std::move(request), completion = std::move(completion)]() mutable {
            start(id, std::move(request), std::move(completion));
        },
        Qt::QueuedConnection);
    return id;
}

void HttpClient::start(HttpRequestId id, HttpRequest request, HttpCompletion completion)
{
    const std::optional<HttpError> invalid = validate(request);
    auto* task = new Task(this, id, std::move(request), std::move(completion));
    m_tasks.insert(id, task);
    if (invalid) {
        finishTask(id, *invalid);
        return;
    }
    task->begin(m_network);
}

void HttpClient::cancel(HttpRequestId id)
{
    QPointer<HttpClient> self(this);
    const auto cancelTask = [self, id] {
        if (self)
            self->finishTask(id, transportError(HttpTransportError::Cancelled));
    };
    if (MainQueue::isMainThread())
        cancelTask();
    else
        QMetaObject::invokeMethod(this, cancelTask, Qt::QueuedConnection);
}

void HttpClient::finishTask(HttpRequestId id, HttpResult result)
{
    Task* task = m_tasks.take(id);
    if (!task)
        return;
    task->close(result.isError());
    HttpCompletion completion = std::move(task->completion);
    task->deleteLater();
    if (completion)
        MainQueue::async([completion = std::move(completion), result = std::move(result)] {
            completion(result);
        });
}
