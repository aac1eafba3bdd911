#include "support/scriptedhttpserver.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 418:
        return "I'm a teapot";
    case 429:
        return "Too Many Requests";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    default:
        return "Status";
    }
}

QByteArray routeKey(const QByteArray& method, const QByteArray& path)
{
    return method + ' ' + path;
}

ScriptedResponse typed(const QByteArray& contentType, const QByteArray& body, int status)
{
    ScriptedResponse response;
    response.status = status;
    response.headers = { { "Content-Type", contentType } };
    response.body = body;
    return response;
}
} // namespace

ScriptedResponse ScriptedResponse::json(const QByteArray& body, int status)
{
    return typed("application/json; charset=UTF-8", body, status);
}

ScriptedResponse ScriptedResponse::text(const QByteArray& body, int status)
{
    return typed("text/plain; charset=UTF-8", body, status);
}

ScriptedResponse ScriptedResponse::headOnly(qint64 length, int status)
{
    ScriptedResponse response;
    response.status = status;
    response.streamed = StreamedBody { 0, length };
    return response;
}

QByteArray RecordedRequest::path() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? target : target.left(mark);
}

QByteArray RecordedRequest::query() const
{
    const qsizetype mark = target.indexOf('?');
    return mark < 0 ? QByteArray() : target.mid(mark + 1);
}

QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

ScriptedHttpServer::ScriptedHttpServer(QObject* parent)
    : QObject(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &ScriptedHttpServer::onNewConnection);
    if (!m_server.listen(QHostAddress::LocalHost, 0))
        qFatal("the scripted HTTP server could not listen on 127.0.0.1");
    m_port = m_server.serverPort();
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    m_server.close();
    for (QTcpSocket* socket : m_buffers.keys()) {
        socket->disconnect(this);
        socket->abort();
    }
}

quint16 ScriptedHttpServer::port() const
{
    return m_port;
}

QString ScriptedHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(port());
}

QUrl ScriptedHttpServer::url(const QByteArray& rawTarget) const
{
    return QUrl::fromEncoded(baseUrl().toUtf8() + rawTarget, QUrl::StrictMode);
}

void ScriptedHttpServer::route(
    const QByteArray& method, const QByteArray& path, ScriptedResponse response)
{
    m_routes.insert(routeKey(method, path), { std::move(response) });
}

void ScriptedHttpServer::routeSequence(
    const QByteArray& method, const QByteArray& path, QList<ScriptedResponse> responses)
{
    m_routes.insert(routeKey(method, path), std::move(responses));
}

int ScriptedHttpServer::requestCount(const QByteArray& path) const
{
    int count = 0;
    for (const RecordedRequest& request : m_requests) {
        if (request.path() == path)
            ++count;
    }
    return count;
}

std::optional<RecordedRequest> ScriptedHttpServer::lastRequest(const QByteArray& path) const
{
    for (auto it = m_requests.crbegin(); it != m_requests.crend(); ++it) {
        if (it->path() == path)
            return *it;
    }
    return std::nullopt;
}

quint16 ScriptedHttpServer::closedPort()
{
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        qFatal("no free loopback port");
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

void ScriptedHttpServer::onNewConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        m_buffers.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void ScriptedHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    RecordedRequest request;
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon > 0)
            request.headers.append({ line.left(colon).trimmed(), line.mid(colon + 1).trimmed() });
    }
    const qsizetype length = request.header("Content-Length").toLongLong();
    if (buffer.size() - headEnd - 4 < length)
        return; // the rest of the body is still on its way
    request.body = buffer.mid(headEnd + 4, length);
    buffer.remove(0, headEnd + 4 + length);
    m_requests.append(request);
    answer(socket, request);
}

ScriptedResponse ScriptedHttpServer::responseFor(const RecordedRequest& request)
{
    auto it = m_routes.find(routeKey(request.method, request.path()));
    if (it == m_routes.end() || it->isEmpty())
        return ScriptedResponse::text("no such route", 404);
    if (it->size() == 1)
        return it->first();
    return it->takeFirst();
}

void ScriptedHttpServer::answer(QTcpSocket* socket, const RecordedRequest& request)
{
    const ScriptedResponse response = responseFor(request);
    if (response.closeAtOnce) {
        socket->abort();
        return;
    }
    if (response.neverAnswer)
        return;
    if (response.delayMs <= 0) {
        write(socket, response);
        return;
    }
    QTimer::singleShot(
        response.delayMs, socket, [this, socket, response] { write(socket, response); });
}

void ScriptedHttpServer::write(QTcpSocket* socket, const ScriptedResponse& response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (response.streamed) {
        const std::optional<qint64> declared = response.streamed->declaredLength;
        head += declared ? "Content-Length: " + QByteArray::number(*declared) + "\r\n"
                         : QByteArray("Transfer-Encoding: chunked\r\n");
        head += "Connection: close\r\n\r\n";
        stream(socket, head, *response.streamed);
        return;
    }
    head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (response.cutAfterBytes) {
        // The head promised the whole body: closing early is a cut connection to the client.
        socket->write(response.body.left(*response.cutAfterBytes));
        socket->disconnectFromHost();
        return;
    }
    socket->write(response.body);
    socket->disconnectFromHost();
}

// Writes the body slice by slice, keeping only a little queued in the socket, so that no more
// than a few slices are ever held whatever the body's size.
void ScriptedHttpServer::stream(
    QTcpSocket* socket, const QByteArray& head, const StreamedBody& body)
{
    constexpr qint64 kQueuedBytes = 256 * 1024;
    const bool chunked = !body.declaredLength;
    const auto left = std::make_shared<qint64>(body.bytes);
    const auto ended = std::make_shared<bool>(false);
    const QByteArray slice(std::max(1, body.sliceBytes), 'x');
    const auto writeSlices = [this, socket, body, chunked, left, ended, slice] {
        while (*left > 0 && socket->state() == QAbstractSocket::ConnectedState
            && socket->bytesToWrite() < kQueuedBytes) {
            const qint64 size = std::min<qint64>(*left, slice.size());
            if (chunked)
                socket->write(QByteArray::number(size, 16) + "\r\n");
            socket->write(slice.constData(), size);
            m_streamedBytesSent += size;
            if (chunked)
                socket->write("\r\n");
            *left -= size;
            if (body.intervalMs > 0)
                break; // one slice per interval
        }
        if (*left > 0 || *ended)
            return;
        *ended = true;
        if (chunked)
            socket->write("0\r\n\r\n");
        if (chunked || *body.declaredLength <= body.bytes)
            socket->disconnectFromHost();
    };
    socket->write(head);
    if (body.intervalMs > 0) {
        auto* timer = new QTimer(socket);
        connect(timer, &QTimer::timeout, socket, [timer, left, writeSlices] {
            writeSlices();
            if (*left == 0)
                timer->stop();
        });
        timer->start(body.intervalMs);
        return;
    }
    connect(socket, &QTcpSocket::bytesWritten, socket, writeSlices);
    writeSlices();
}
