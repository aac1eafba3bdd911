#include "platform/pictureheaders.h"

#include <QIODevice>
#include <QtEndian>

#include <cstring>

namespace {
constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr QByteArrayView kJpegStart("\xFF\xD8\xFF", 3);

bool isRestartMarker(int marker)
{
    return marker >= 0xD0 && marker <= 0xD7;
}

// Reads a device forwards in blocks and looks ahead a byte or two, for walking JPEG markers.
class BlockReader
{
public:
    explicit BlockReader(QIODevice& device)
        : m_device(device)
    { }

    // The byte `ahead` places on, or -1 past the end.
    int peek(qsizetype ahead = 0)
    {
        while (m_at + ahead >= m_block.size()) {
            if (!fill())
                return -1;
        }
        return static_cast<uchar>(m_block.at(m_at + ahead));
    }

    int next()
    {
        const int byte = peek();
        if (byte >= 0)
            ++m_at;
        return byte;
    }

    bool skip(qint64 count)
    {
        const qint64 buffered = m_block.size() - m_at;
        if (count <= buffered) {
            m_at += count;
            return true;
        }
        const qint64 beyond = count - buffered;
        m_block.clear();
        m_at = 0;
        return m_device.skip(beyond) == beyond;
    }

    // Moves to the 0xFF of the next marker, past whatever else comes first: the coded data of
    // a scan, where 0xFF is followed by a stuffed zero or stands in a restart marker, and any
    // bytes between segments, which the JPEG reader passes over in the same way.
    bool skipToMarker()
    {
        for (;;) {
            if (m_at >= m_block.size() && !fill())
                return false;
            const char* from = m_block.constData() + m_at;
            const void* found = std::memchr(from, 0xFF, size_t(m_block.size() - m_at));
            if (!found) {
                m_at = m_block.size();
                continue;
            }
            m_at += static_cast<const char*>(found) - from;
            const int following = peek(1);
            if (following < 0)
                return false;
            if (following == 0x00 || isRestartMarker(following))
                m_at += 2;
            else if (following == 0xFF)
                m_at += 1; // a fill byte before a marker
            else
                return true;
        }
    }

private:
    bool fill()
    {
        constexpr qint64 kBlock = 64 * 1024;
        const QByteArray more = m_device.read(kBlock);
        if (more.isEmpty())
            return false;
        m_block = m_block.mid(m_at) + more;
        m_at = 0;
        return true;
    }

    QIODevice& m_device;
    QByteArray m_block;
    qsizetype m_at = 0;
};

int readBigEndian16(BlockReader& in)
{
    const int high = in.next();
    const int low = in.next();
    return high < 0 || low < 0 ? -1 : high << 8 | low;
}

// Reads the markers up to the end of the picture, or to the first one the JPEG reader stops
// at itself.
int countScans(BlockReader& in, int mostScans)
{
    constexpr int kTemporary = 0x01; // stands alone, without a length
    constexpr int kStartOfPicture = 0xD8;
    constexpr int kEndOfPicture = 0xD9;
    constexpr int kStartOfScan = 0xDA;
    int scans = 0;
    in.skip(2); // the start of the picture
    while (in.skipToMarker()) {
        in.next(); // the marker's 0xFF
        const int marker = in.next();
        if (marker == kStartOfPicture || marker == kEndOfPicture)
            break;
        if (marker == kTemporary)
            continue;
        const int length = readBigEndian16(in) - 2; // the segment after its length
        if (length < 0 || !in.skip(length))
            break;
        if (marker == kStartOfScan && ++scans > mostScans)
            break;
    }
    return scans;
}
} // namespace

std::optional<PictureHeaders::Format> PictureHeaders::formatOf(QIODevice& device)
{
    const QByteArray head = device.peek(kPngSignature.size());
    if (head.startsWith(kPngSignature))
        return Format::Png;
    if (head.startsWith(kJpegStart))
        return Format::Jpeg;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return Format::Gif;
    return std::nullopt;
}

QByteArray PictureHeaders::readerName(Format format)
{
    switch (format) {
    case Format::Png:
        return QByteArrayLiteral("png");
    case Format::Jpeg:
        return QByteArrayLiteral("jpeg");
    case Format::Gif:
        return QByteArrayLiteral("gif");
    }
    return {};
}

// The PNG reader sets aside the length a chunk declares before it reads the chunk, without a
// limit of its own, so a few bytes that claim a chunk of two gigabytes would cost that much
// memory before the data runs out. Only the chunk headers are read.
std::optional<QString> PictureHeaders::pngProblem(QIODevice& device)
{
    constexpr qint64 kChunkFrame = 12; // length, type and checksum
    const qint64 start = device.pos();
    const qint64 end = device.size();
    qint64 position = start + kPngSignature.size();
    std::optional<QString> problem;
    for (bool first = true; position + 8 <= end; first = false) {
        device.seek(position);
        const QByteArray header = device.read(8);
        if (header.size() < 8)
            break;
        if (first && header != QByteArray("\0\0\0\x0DIHDR", 8)) {
            problem = QStringLiteral("not an image");
            break;
        }
        const qint64 length =
            qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(header.constData()));
        if (length > end - position - kChunkFrame) {
            problem = QStringLiteral("damaged (a chunk is longer than the data)");
            break;
        }
        if (header.mid(4, 4) == "IEND")
            break;
        position += kChunkFrame + length;
    }
    device.seek(start);
    return problem;
}

// Each scan of a progressive JPEG makes the decoder go over every block of the picture
// again, so a small file of thousands of scans costs minutes: they are counted first.
int PictureHeaders::jpegScans(QIODevice& device, int mostScans)
{
    const qint64 start = device.pos();
    BlockReader in(device);
    const int scans = countScans(in, mostScans);
    device.seek(start);
    return scans;
}

std::optional<QSize> PictureHeaders::gifScreen(QIODevice& device)
{
    const QByteArray head = device.peek(10);
    if (head.size() < 10 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(head.constData());
    return QSize(qFromLittleEndian<quint16>(raw + 6), qFromLittleEndian<quint16>(raw + 8));
}
