#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <atomic>
#include <optional>

class QTcpSocket;

// A body the server makes while it sends it, so that a test can stream far more than it could
// hold: `bytes` bytes of one letter, in slices, as fast as the connection takes them or one
// slice per interval.
struct StreamedBody
{
    qint64 bytes = 0;
    // The Content-Length of the head; none sends the body chunked. A head that declares more
    // than `bytes` leaves the connection open and silent once they are sent.
    std::optional<qint64> declaredLength;
    int sliceBytes = 64 * 1024;
    int intervalMs = 0; // 0: full speed
};

// What the server does with a request on one route.
struct ScriptedResponse
{
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    int delayMs = 0; // wait this long before answering
    bool neverAnswer = false; // read the request, then stay silent with the connection open
    bool closeAtOnce = false; // close the connection as soon as the request has arrived
    // Send the head (with the full Content-Length) and this many body bytes, then close.
    std::optional<qint64> cutAfterBytes;
    // In place of `body`: a body made as it is sent.
    std::optional<StreamedBody> streamed;

    [[nodiscard]] static ScriptedResponse json(const QByteArray& body, int status = 200);
    [[nodiscard]] static ScriptedResponse text(const QByteArray& body, int status = 200);
    // A head that declares a body of `length` bytes, then silence with the connection open: a
    // client that waits for the body never gets it.
    [[nodiscard]] static ScriptedResponse headOnly(qint64 length, int status = 200);
};

// One request as it arrived, byte for byte.
struct RecordedRequest
{
    QByteArray method;
    QByteArray target; // the raw request target: path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    [[nodiscard]] QByteArray path() const; // the target without its query
    [[nodiscard]] QByteArray query() const; // after "?", empty when there is none
    [[nodiscard]] QByteArray header(const QByteArray& name) const; // case-insensitive
    [[nodiscard]] bool hasHeader(const QByteArray& name) const;
};

// A small HTTP/1.1 server on 127.0.0.1 with a free port, answering each route (method and raw
// path) as scripted and recording every request. Unscripted routes answer 404. Runs on the
// thread that owns it; tests spin the event loop while they wait, or move it to a thread of its
// own (ScriptedHttpServerThread) once its routes are set.
class ScriptedHttpServer : public QObject
{
    Q_OBJECT
public:
    explicit ScriptedHttpServer(QObject* parent = nullptr);
    ~ScriptedHttpServer() override;

    [[nodiscard]] quint16 port() const;
    // http://127.0.0.1:<port> followed by the raw path and query.
    [[nodiscard]] QString baseUrl() const;
    [[nodiscard]] QUrl url(const QByteArray& rawTarget) const;

    // The path is compared with the raw target's path, percent escapes and all.
    void route(const QByteArray& method, const QByteArray& path, ScriptedResponse response);
    // Answers of a route in turn; the last one repeats.
    void routeSequence(
        const QByteArray& method, const QByteArray& path, QList<ScriptedResponse> responses);

    [[nodiscard]] QList<RecordedRequest> requests() const { return m_requests; }
    [[nodiscard]] int requestCount(const QByteArray& path) const;
    [[nodiscard]] std::optional<RecordedRequest> lastRequest(const QByteArray& path) const;
    void clearRequests() { m_requests.clear(); }

    // The bytes of streamed bodies handed to the sockets so far, never more than a few slices
    // ahead of what the connections took; safe from any thread.
    [[nodiscard]] qint64 streamedBytesSent() const { return m_streamedBytesSent; }

    // A loopback port on which nothing listens (bound, then released).
    [[nodiscard]] static quint16 closedPort();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const RecordedRequest& request);
    void write(QTcpSocket* socket, const ScriptedResponse& response);
    void stream(QTcpSocket* socket, const QByteArray& head, const StreamedBody& body);
    [[nodiscard]] ScriptedResponse responseFor(const RecordedRequest& request);

    QTcpServer m_server { this }; // a child, so that it moves with the server to a thread
    quint16 m_port = 0;
    QHash<QByteArray, QList<ScriptedResponse>> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<RecordedRequest> m_requests;
    std::atomic<qint64> m_streamedBytesSent = 0;
};
