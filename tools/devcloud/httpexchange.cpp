/*
 * Handles the HTTP/1.1 wire format. A parser cuts complete requests off the front of a receive
 * buffer, and request accessors split the target and look up headers. Responses, including JSON
 * error bodies, serialize to a status line, three fixed headers and the body.
 */
#include "httpexchange.h"

#include <QUrlQuery>

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 413:
        return "Payload Too Large";
    // Any other code still goes out with its own number, only with this phrase.
    default:
        return "Internal Server Error";
    }
}
} // namespace

QByteArray HttpRequestMessage::path() const
{
    const qsizetype question = target.indexOf('?');
    return question < 0 ? target : target.left(question);
}

QByteArray HttpRequestMessage::queryValue(const QByteArray& name) const
{
    const qsizetype question = target.indexOf('?');
    if (question < 0)
        return {};
    const QUrlQuery query(QString::fromUtf8(target.mid(question + 1)));
    return query.queryItemValue(QString::fromUtf8(name), QUrl::FullyDecoded).toUtf8();
}

QByteArray HttpRequestMessage::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

HttpResponseMessage HttpResponseMessage::json(const QByteArray& body, int status)
{
    HttpResponseMessage response;
    response.status = status;
    response.body = body;
    return response;
}

HttpResponseMessage HttpResponseMessage::error(int status, const QByteArray& message)
{
    // The storage and Google API error shape: {"error": {"code": N, "message": "..."}}
    QByteArray escaped = message;
    // Backslashes are doubled before quotes are escaped; the reverse order would double the
    // backslash added to each quote. For a"b the message becomes a\"b.
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    return json(
        "{\"error\":{\"code\":" + QByteArray::number(status) + ",\"message\":\"" + escaped + "\"}}",
        status);
}

QByteArray HttpResponseMessage::serialize() const
{
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    out += "Content-Type: " + contentType + "\r\n";
    // Counted in body bytes, which the client needs to find where the next response starts on the
    // kept-alive connection.
    out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "Connection: keep-alive\r\n\r\n";
    return out + body;
}

std::optional<HttpRequestMessage> HttpRequestParser::next(QByteArray& buffer)
{
    const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
    if (headEnd < 0) {
        // Until the blank line arrives the flag is recomputed on each call, turning true only once
        // more than 64 KiB has gathered without one.
        m_malformed = buffer.size() > kMaxHeadBytes;
        return std::nullopt;
    }
    // Lines are split on LF alone; trimming drops the CR left at each line end.
    const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
        m_malformed = true;
        return std::nullopt;
    }
    HttpRequestMessage request;
    request.method = requestLine.at(0);
    request.target = requestLine.at(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        // A header line with no colon, or one starting with it, rejects the whole request.
        if (colon <= 0) {
            m_malformed = true;
            return std::nullopt;
        }
        request.headers.append(
            { lines.at(i).left(colon).trimmed(), lines.at(i).mid(colon + 1).trimmed() });
    }
    bool lengthOk = true;
    const QByteArray lengthText = request.header("Content-Length");
    // No Content-Length means an empty body.
    const qsizetype length = lengthText.isEmpty() ? 0 : lengthText.toLongLong(&lengthOk);
    if (!lengthOk || length < 0 || length > kMaxBodyBytes) {
        m_malformed = true;
        return std::nullopt;
    }
    const qsizetype bodyStart = headEnd + 4;
    if (buffer.size() - bodyStart < length)
        return std::nullopt;
    request.body = buffer.mid(bodyStart, length);
    // Only this request's bytes leave the buffer, so a following pipelined request stays for the
    // next call.
    buffer.remove(0, bodyStart + length);
    return request;
}
