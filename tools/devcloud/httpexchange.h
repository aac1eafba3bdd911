#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// One HTTP/1.1 request as the sample cloud reads it off a socket.
struct HttpRequestMessage
{
    QByteArray method;
    QByteArray target; // path and query, as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    [[nodiscard]] QByteArray path() const; // the target without its query, still escaped
    [[nodiscard]] QByteArray queryValue(const QByteArray& name) const; // decoded
    [[nodiscard]] QByteArray header(const QByteArray& name) const; // case-insensitive
};

// What the server answers.
struct HttpResponseMessage
{
    int status = 200;
    QByteArray contentType = "application/json; charset=utf-8";
    QByteArray body;

    [[nodiscard]] static HttpResponseMessage json(const QByteArray& body, int status = 200);
    [[nodiscard]] static HttpResponseMessage error(int status, const QByteArray& message);
    [[nodiscard]] QByteArray serialize() const;
};

// Reads requests from the bytes received so far. Returns a request once it is complete and
// removes its bytes from the buffer; nothing while more bytes are needed. A head or body over
// the limits, or a head that does not read, sets `malformed`.
class HttpRequestParser
{
public:
    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 4 * 1024 * 1024;

    [[nodiscard]] std::optional<HttpRequestMessage> next(QByteArray& buffer);
    [[nodiscard]] bool malformed() const { return m_malformed; }

private:
    bool m_malformed = false;
};
