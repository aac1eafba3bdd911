/*
 * Inflates a gzip- or zlib-wrapped body through one zlib stream kept behind a pointer. feed
 * appends encoded bytes to a buffer and first drops the part already taken. inflate turns what is
 * buffered into at most the asked number of bytes, and restarts the stream when one gzip member
 * ends and more input follows. isWhole reports whether the input stopped exactly at the end of a
 * member.
 */
#include "platform/http/bodyinflater.h"

#include <algorithm>
#include <climits>
#include <zlib.h>

namespace {
// zlib's window bits for a stream with either a gzip or a zlib header, told apart by the header.
constexpr int kGzipOrZlib = MAX_WBITS + 32;
} // namespace

struct BodyInflater::Stream
{
    z_stream z {};
    bool ready = false;
};

BodyInflater::BodyInflater()
    : m_stream(std::make_unique<Stream>())
{
    // A failed init leaves ready false, and every inflate call then returns nothing, as it does
    // for a damaged body.
    m_stream->ready = inflateInit2(&m_stream->z, kGzipOrZlib) == Z_OK;
}

BodyInflater::~BodyInflater()
{
    if (m_stream->ready)
        inflateEnd(&m_stream->z);
}

bool BodyInflater::reads(const QByteArray& contentEncoding)
{
    const QByteArray coding = contentEncoding.trimmed().toLower();
    return coding == "gzip" || coding == "x-gzip" || coding == "deflate";
}

void BodyInflater::feed(const QByteArray& encoded)
{
    // Bytes already inflated are dropped only when new ones arrive, so inflate can keep indexing
    // into the buffer by m_consumed.
    if (m_consumed > 0) {
        m_input.remove(0, m_consumed);
        m_consumed = 0;
    }
    m_input += encoded;
}

std::optional<QByteArray> BodyInflater::inflate(qint64 maxBytes)
{
    if (!m_stream->ready)
        return std::nullopt;
    z_stream& z = m_stream->z;
    // A negative maxBytes gives an empty buffer, so the loop never runs and an empty result comes
    // back.
    QByteArray out(static_cast<qsizetype>(std::max<qint64>(maxBytes, 0)), Qt::Uninitialized);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    while (z.avail_out > 0 && hasPendingInput()) {
        // The total_in check skips the reset before the first member, because m_atEnd starts true
        // before anything has been inflated.
        if (m_atEnd && z.total_in > 0) // another gzip member follows the one that ended
            inflateReset(&z);
        const qsizetype pending = m_input.size() - m_consumed;
        z.next_in = reinterpret_cast<Bytef*>(m_input.data() + m_consumed);
        // zlib counts input as uInt, so a buffer larger than UINT_MAX is passed in parts across
        // turns of the loop.
        z.avail_in = static_cast<uInt>(std::min<qsizetype>(pending, UINT_MAX));
        const uInt outBefore = z.avail_out;
        const int status = ::inflate(&z, Z_NO_FLUSH);
        const qsizetype taken = static_cast<qsizetype>(std::min<qsizetype>(pending, UINT_MAX))
            - static_cast<qsizetype>(z.avail_in);
        m_consumed += taken;
        if (status == Z_STREAM_END) {
            m_atEnd = true;
            continue;
        }
        // Z_BUF_ERROR means only that no progress was possible, not that the data is damaged; the
        // no-progress check below ends the loop in that case.
        if (status != Z_OK && status != Z_BUF_ERROR)
            return std::nullopt;
        m_atEnd = false;
        if (taken == 0 && z.avail_out == outBefore)
            break; // no progress: it needs more input
    }
    // For example, maxBytes 100 with 30 bytes of output space still unused gives a 70-byte result.
    out.resize(out.size() - static_cast<qsizetype>(z.avail_out));
    return out;
}

bool BodyInflater::hasPendingInput() const
{
    return m_consumed < m_input.size();
}

qsizetype BodyInflater::pendingInputBytes() const
{
    return m_input.size() - m_consumed;
}

bool BodyInflater::isWhole() const
{
    return m_atEnd && !hasPendingInput();
}
