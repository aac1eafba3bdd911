#include "platform/http/httpclient.h"

#include "platform/http/bodyinflater.h"
#include "platform/http/httpbodybudget.h"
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
// Encoded bodies are decoded here, where their inflated bytes count against the limit as they
// come; Qt decodes only when it chooses the header itself.
const QByteArray kAcceptedEncodings = "gzip, deflate";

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
    case HttpTransportError::UndecodableBody:
        return { code, QStringLiteral("The answer could not be decoded.") };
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

// Whether a reply error is the one Qt derives from the answer's status line, so that the answer
// itself is whole: any other error (a body that could not be decoded, for one) is a failure
// whatever the status said.
bool isErrorOfStatus(QNetworkReply::NetworkError error, int status)
{
    if (status >= 300 && status <= 399) // a redirect without a place to go
        return error == QNetworkReply::ProtocolUnknownError;
    if (status < 400)
        return false;
    return (error >= QNetworkReply::ContentAccessDenied
               && error <= QNetworkReply::UnknownContentError)
        || (error >= QNetworkReply::InternalServerError
            && error <= QNetworkReply::UnknownServerError)
        || error == QNetworkReply::ProtocolInvalidOperationError
        || error == QNetworkReply::ProtocolFailure;
}

bool hasHeader(const HttpHeaders& headers, const QByteArray& name)
{
    return std::any_of(headers.cbegin(), headers.cend(), [&name](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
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
        , budget(client->m_budget)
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
        if (!hasHeader(request.headers, "Accept-Encoding"))
            networkRequest.setRawHeader("Accept-Encoding", kAcceptedEncodings);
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
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { readHead(); });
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

    // A head that declares a body over the limit ends the request before any of it is read; an
    // encoded body is decoded as it is read.
    void readHead()
    {
        touch();
        limitReadBuffer(); // once more, should the first have come before Qt started
        if (received > 0)
            return;
        const QByteArray coding = reply->rawHeader("Content-Encoding").trimmed();
        inflater.reset();
        if (!coding.isEmpty() && coding.compare("identity", Qt::CaseInsensitive) != 0) {
            if (!BodyInflater::reads(coding)) {
                client->finishTask(id, transportError(HttpTransportError::UndecodableBody));
                return;
            }
            inflater = std::make_unique<BodyInflater>();
            return; // what it declares is the encoded length
        }
        const QVariant declared = reply->header(QNetworkRequest::ContentLengthHeader);
        if (request.maxBodyBytes >= 0 && declared.isValid()
            && declared.toLongLong() > request.maxBodyBytes)
            client->finishTask(id, transportError(HttpTransportError::TooLarge));
    }

    // Reads one slice of what has arrived; a turn of the event loop later reads the next. The
    // answer completes once the reply has finished and all of it is read.
    void drain()
    {
        drainQueued = false;
        if (!reply || waitingForRoom)
            return; // ended, or waiting for room, while this turn was queued
        touch();
        // What is already buffered counts too: a body over the limit ends before it is read.
        if (!inflater && request.maxBodyBytes >= 0
            && received + reply->bytesAvailable() > request.maxBodyBytes) {
            client->finishTask(id, transportError(HttpTransportError::TooLarge));
            return;
        }
        if (hasInput() && !haveRoom())
            return;
        const qint64 inputBefore = inputLeft();
        const std::optional<QByteArray> slice = inputBefore > 0 ? nextSlice() : QByteArray();
        if (!slice) {
            client->finishTask(id, transportError(HttpTransportError::UndecodableBody));
            return;
        }
        if (!slice->isEmpty() && !keep(*slice))
            return;
        // A step may take input and give nothing (a long gzip header, empty deflate blocks):
        // what is left is read on all the same, as no new arrival may come to prompt it.
        const qint64 inputAfter = inputLeft();
        if (inputAfter > 0 && (!slice->isEmpty() || inputAfter < inputBefore)) {
            drainQueued = true;
            QMetaObject::invokeMethod(
                this, [this] { drain(); }, Qt::QueuedConnection);
            return;
        }
        if (replyFinished)
            complete();
    }

    [[nodiscard]] bool hasInput() const { return inputLeft() > 0; }

    // What has arrived and is not inflated or kept yet.
    [[nodiscard]] qint64 inputLeft() const
    {
        return reply->bytesAvailable() + (inflater ? inflater->pendingInputBytes() : 0);
    }

    // The next slice of the body as it is kept: as it came, or inflated. A body in memory reads
    // at most one byte more than its room, which tells that it would pass it.
    [[nodiscard]] std::optional<QByteArray> nextSlice()
    {
        const qint64 most = file ? kReadSliceBytes : std::min(kReadSliceBytes, room - received + 1);
        if (!inflater)
            return reply->read(most);
        if (!inflater->hasPendingInput())
            inflater->feed(reply->read(kReadSliceBytes));
        return inflater->inflate(most);
    }

    // A body in memory reads only into room the budget has given it: first its declared length
    // or a first step, then, with less than a slice left, all it may come to need. False while
    // it waits for that room, or when the task has ended.
    bool haveRoom()
    {
        if (file)
            return true;
        const qint64 most = mostRoom();
        const qint64 wanted = room == 0 && mostKnown() ? most
            : room == 0                                ? std::min(most, kFirstRoomBytes)
            : received + kReadSliceBytes > room        ? most
                                                       : room;
        if (wanted <= room)
            return true;
        QPointer<Task> self(this);
        const bool given = budget.request(this, wanted, most, [self, wanted] {
            if (!self || !self->reply)
                return;
            self->waitingForRoom = false;
            self->room = wanted;
            self->touch();
            self->drain();
        });
        if (given) {
            room = wanted;
            return true;
        }
        waitingForRoom = true; // the wait is ours, not the server's: no idle time-out meanwhile
        idleTimer.stop();
        return false;
    }

    // The declared length of a body that is not encoded, which Qt holds it to.
    [[nodiscard]] bool mostKnown() const
    {
        return !inflater && reply->header(QNetworkRequest::ContentLengthHeader).isValid();
    }

    // The most room the body may come to need: what it declares, else its limit, and never more
    // than the budget gives one body.
    [[nodiscard]] qint64 mostRoom() const
    {
        const qint64 largest = budget.largestBody();
        if (mostKnown())
            return std::min(
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), largest);
        return request.maxBodyBytes >= 0 ? std::min(request.maxBodyBytes, largest) : largest;
    }

    // Moves a slice into memory or the file; false when the task has ended because of it.
    bool keep(const QByteArray& slice)
    {
        received += slice.size();
        const bool overLimit = request.maxBodyBytes >= 0 && received > request.maxBodyBytes;
        if (overLimit || (!file && received > room)) {
            client->finishTask(id, transportError(HttpTransportError::TooLarge));
            return false;
        }
        if (!file) {
            if (body.capacity() < room)
                body.reserve(room); // room for all that is given at once
            body += slice;
            return true;
        }
        if (file->write(slice) != slice.size()) {
            client->finishTask(id, transportError(HttpTransportError::FileError));
            return false;
        }
        return true;
    }

    void complete()
    {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (const auto transport = transportErrorOf(reply->error())) {
            client->finishTask(id, transportError(*transport));
            return;
        }
        if (!status.isValid()) {
            client->finishTask(id, transportError(HttpTransportError::Other));
            return;
        }
        if (reply->error() != QNetworkReply::NoError
            && !isErrorOfStatus(reply->error(), status.toInt())) {
            // Qt's content error on an answer it took whole is a body it could not decode.
            client->finishTask(id,
                transportError(reply->error() == QNetworkReply::UnknownContentError
                        ? HttpTransportError::UndecodableBody
                        : HttpTransportError::Other));
            return;
        }
        if (inflater && !inflater->isWhole()) {
            client->finishTask(id, transportError(HttpTransportError::UndecodableBody));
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
        budget.release(this);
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
    HttpBodyBudget& budget;
    HttpRequestId id;
    HttpRequest request;
    HttpCompletion completion;
    QNetworkReply* reply = nullptr;
    std::unique_ptr<QFile> file;
    std::unique_ptr<BodyInflater> inflater;
    QByteArray body;
    qint64 received = 0; // of the body as it is kept: inflated when it came encoded
    qint64 room = 0; // what the budget has given the body in memory
    bool waitingForRoom = false;
    bool replyFinished = false;
    bool drainQueued = false;
    QTimer idleTimer;
    QTimer totalTimer;
};

HttpClient::HttpClient(QNetworkAccessManager* network, QObject* parent)
    : HttpClient(network, HttpBodyBudget::shared(), parent)
{ }

HttpClient::HttpClient(QNetworkAccessManager* network, HttpBodyBudget& budget, QObject* parent)
    : QObject(parent)
    , m_network(network)
    , m_budget(budget)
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
