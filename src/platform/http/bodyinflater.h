#pragma once

#include <QByteArray>

#include <memory>
#include <optional>

// The body of an answer sent gzip- or deflate-encoded, inflated as it is read. What one call
// inflates is bounded, so that a few kilobytes of a crafted body never become a gigabyte at
// once: the reader counts the inflated bytes against its limit as they come.
class BodyInflater final
{
public:
    BodyInflater();
    ~BodyInflater();
    BodyInflater(const BodyInflater&) = delete;
    BodyInflater& operator=(const BodyInflater&) = delete;

    // Whether a Content-Encoding value names a coding this class reads ("gzip", "deflate").
    [[nodiscard]] static bool reads(const QByteArray& contentEncoding);

    // Takes more of the encoded body.
    void feed(const QByteArray& encoded);
    // Up to `maxBytes` of the inflated body from what has been fed; nothing when the encoded
    // body is damaged.
    [[nodiscard]] std::optional<QByteArray> inflate(qint64 maxBytes);
    // Fed bytes that are not inflated yet.
    [[nodiscard]] bool hasPendingInput() const;
    [[nodiscard]] qsizetype pendingInputBytes() const;
    // Whether what was fed ends where an encoded body may end: a body cut short is not whole.
    [[nodiscard]] bool isWhole() const;

private:
    struct Stream;
    std::unique_ptr<Stream> m_stream;
    QByteArray m_input;
    qsizetype m_consumed = 0;
    bool m_atEnd = true; // nothing fed yet, or a gzip member has just ended
};
