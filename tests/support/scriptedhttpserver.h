#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QTcpServer>
#include <QUrl>

#include <optional>

class QTcpSocket;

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

    [[nodiscard]] static ScriptedResponse json(const QByteArray& body, int status = 200);
    [[nodiscard]] static ScriptedResponse text(const QByteArray& body, int status = 200);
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
// thread that owns it; tests spin the event loop while they wait.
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

    // A loopback port on which nothing listens (bound, then released).
    [[nodiscard]] static quint16 closedPort();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const RecordedRequest& request);
    void write(QTcpSocket* socket, const ScriptedResponse& response);
    [[nodiscard]] ScriptedResponse responseFor(const RecordedRequest& request);

    QTcpServer m_server;
    QHash<QByteArray, QList<ScriptedResponse>> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<RecordedRequest> m_requests;
};
