#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <atomic>
#include <functional>
#include <variant>

class HttpBodyBudget;
class QNetworkAccessManager;

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// Why a request got no HTTP answer. The codes are ours; callers map them to their own lines.
enum class HttpTransportError {
    Cancelled,
    TimedOut,
    NotConnected,
    ConnectionLost,
    ConnectionRefused,
    HostNotFound,
    SecureConnectionFailed,
    InvalidRequest,
    FileError,
    TooLarge,
    UndecodableBody, // the answer arrived, but its body could not be decoded
    Other,
};

struct HttpError
{
    HttpTransportError code = HttpTransportError::Other;
    QString text; // a readable description, without URLs or secrets
};

struct HttpResponse
{
    int status = 0;
    HttpHeaders headers;
    QByteArray body; // empty when the body went to a file
    QString filePath; // the file the body streamed into, when the request asked for one

    // The first header of that name, compared without regard to case.
    [[nodiscard]] QByteArray header(const QByteArray& name) const;
    [[nodiscard]] bool isSuccess() const { return status >= 200 && status <= 299; }
};

// Either a transport error or an HTTP answer of any status.
class HttpResult
{
public:
    HttpResult(HttpError error)
        : m_value(std::move(error))
    { }
    HttpResult(HttpResponse response)
        : m_value(std::move(response))
    { }

    [[nodiscard]] bool isError() const { return m_value.index() == 0; }
    [[nodiscard]] const HttpError& error() const { return std::get<0>(m_value); }
    [[nodiscard]] const HttpResponse& response() const { return std::get<1>(m_value); }

private:
    std::variant<HttpError, HttpResponse> m_value;
};

struct HttpRequest
{
    QByteArray method = "GET";
    QUrl url;
    HttpHeaders headers;
    QByteArray body;
    // When set, the body streams into this file (created or truncated) instead of memory.
    QString saveToFile;
    // No byte for this long ends the request as timed out; 0 waits for ever. A body waiting
    // for room in the budget is not idle.
    int idleTimeoutMs = 30'000;
    // The whole request may take this long; 0 is no limit.
    int totalTimeoutMs = 300'000;
    // Larger bodies end the request with TooLarge; negative is no limit. Encoded bodies count
    // as they are decoded. A body read into memory is also bounded by the room of the budget
    // that all bodies in flight share (HttpBodyBudget::largestBody()).
    qint64 maxBodyBytes = -1;
};

using HttpRequestId = quint64;
using HttpCompletion = std::function<void(const HttpResult& result)>;

// The app's one way to speak HTTP. Every completion runs exactly once, on the main thread and
// never inside send(): after the answer, the error, the time-out or cancel().
class HttpClient : public QObject
{
    Q_OBJECT
public:
    // The network manager is not owned and must live on the main thread. Bodies read into
    // memory share the process's budget, or the given one, which must outlive the client.
    explicit HttpClient(QNetworkAccessManager* network, QObject* parent = nullptr);
    HttpClient(QNetworkAccessManager* network, HttpBodyBudget& budget, QObject* parent = nullptr);
    ~HttpClient() override;

    [[nodiscard]] static HttpClient& shared();

    // Starts the request; callable from any thread. Header names must be tokens and values
    // must hold no CR, LF or NUL, or the request ends with InvalidRequest without being sent.
    HttpRequestId send(HttpRequest request, HttpCompletion completion);
    // Ends a running request with Cancelled; nothing happens when it has already ended.
    void cancel(HttpRequestId id);
    // The requests started and not yet ended, on the main thread. Their completions may still
    // be queued after this drops.
    [[nodiscard]] int activeRequestCount() const { return static_cast<int>(m_tasks.size()); }

    // Ends every request without answering (no event loop is left to run the completions) and
    // deletes the network manager when the client owns it, which stops Qt's network thread;
    // requests sent afterwards end with Cancelled. The shared client does this as the
    // application quits, while it is still whole: a network thread left running would deliver
    // its events into an application that has gone.
    void endTransfersForQuit();

    [[nodiscard]] static bool isValidHeaderName(const QByteArray& name);
    [[nodiscard]] static bool isValidHeaderValue(const QByteArray& value);

private:
    class Task;
    void start(HttpRequestId id, HttpRequest request, HttpCompletion completion);
    void finishTask(HttpRequestId id, HttpResult result);

    QNetworkAccessManager* m_network;
    HttpBodyBudget& m_budget;
    bool m_ownsNetwork = false;
    QHash<HttpRequestId, Task*> m_tasks;
    std::atomic<HttpRequestId> m_nextId { 1 };
};
