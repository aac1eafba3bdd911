#include "platform/pictureheaders.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {
constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr QByteArrayView kJpegStart("\xFF\xD8\xFF", 3);
constexpr qsizetype kBmpHeadersBefore = 14; // the file header, before the picture's own
constexpr qsizetype kWebpChunkData = 20; // after the RIFF header and the first chunk's header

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

quint32 littleEndianAt(const QByteArray& bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<uchar>(bytes.at(at + i));
    return value;
}

quint32 bigEndianAt(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(bytes.constData() + at));
}

// The sizes of the information headers Qt's BMP reader knows, from the oldest (OS/2) on.
bool isBmpInfoHeaderSize(quint32 size)
{
    constexpr quint32 kKnown[] = { 12, 16, 40, 52, 56, 64, 108, 124 };
    return std::find(std::begin(kKnown), std::end(kKnown), size) != std::end(kKnown);
}

std::optional<QSize> positiveSize(qint64 width, qint64 height)
{
    constexpr qint64 kLargest = std::numeric_limits<int>::max();
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest)
        return std::nullopt;
    return QSize(int(width), int(height));
}

std::optional<PictureHeaders::Declared> pngDeclared(QIODevice& device)
{
    // The header chunk comes first: its width, height and bit depth.
    const QByteArray head = device.peek(kPngSignature.size() + 8 + 13);
    if (head.size() < kPngSignature.size() + 8 + 13)
        return std::nullopt;
    const std::optional<QSize> size = positiveSize(bigEndianAt(head, 16), bigEndianAt(head, 20));
    if (!size)
        return std::nullopt;
    // Sixteen bits a channel are read as they are, eight bytes a pixel.
    const int bitDepth = static_cast<uchar>(head.at(24));
    return PictureHeaders::Declared { *size, bitDepth == 16 ? 8 : 4, 0 };
}

struct JpegFrame
{
    QSize size;
    bool progressive = false;
    QList<QPoint> sampling; // each component's horizontal and vertical factor
};

bool isStartOfFrame(int marker)
{
    constexpr int kHuffmanTables = 0xC4, kExtension = 0xC8, kArithmeticTables = 0xCC;
    return marker >= 0xC0 && marker <= 0xCF && marker != kHuffmanTables && marker != kExtension
        && marker != kArithmeticTables;
}

std::optional<JpegFrame> readJpegFrame(BlockReader& in)
{
    constexpr int kEndOfPicture = 0xD9;
    constexpr int kStartOfScan = 0xDA;
    in.skip(2); // the start of the picture
    while (in.skipToMarker()) {
        in.next();
        const int marker = in.next();
        if (marker == kEndOfPicture || marker == kStartOfScan || marker < 0)
            return std::nullopt; // no frame before the pixels
        if (marker == 0x01 || marker == 0xD8)
            continue;
        const int length = readBigEndian16(in) - 2;
        if (length < 0)
            return std::nullopt;
        if (!isStartOfFrame(marker)) {
            if (!in.skip(length))
                return std::nullopt;
            continue;
        }
        int header[6] = {};
        for (int& byte : header)
            byte = in.next();
        if (length < 6
            || std::any_of(std::begin(header), std::end(header), [](int byte) { return byte < 0; }))
            return std::nullopt;
        JpegFrame frame;
        frame.size = QSize(header[3] << 8 | header[4], header[1] << 8 | header[2]);
        frame.progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
        const int components = header[5];
        if (components == 0 || length < 6 + 3 * components)
            return std::nullopt;
        for (int component = 0; component < components; ++component) {
            in.next(); // its id
            const int factors = in.next();
            in.next(); // its quantisation table
            if (factors < 0)
                return std::nullopt;
            // The reader refuses factors outside 1 to 4 itself; they only have to count right.
            frame.sampling << QPoint(
                std::clamp(factors >> 4, 1, 4), std::clamp(factors & 15, 1, 4));
        }
        return frame;
    }
    return std::nullopt;
}

qint64 roundedUp(qint64 value, qint64 multiple)
{
    return (value + multiple - 1) / multiple * multiple;
}

// What libjpeg keeps of a picture that comes in several scans: the coefficients of every block
// of every component, 64 of two bytes each.
qint64 jpegCoefficientBytes(const JpegFrame& frame)
{
    int widest = 1, tallest = 1;
    for (const QPoint& factors : frame.sampling) {
        widest = std::max(widest, factors.x());
        tallest = std::max(tallest, factors.y());
    }
    qint64 bytes = 0;
    for (const QPoint& factors : frame.sampling) {
        const qint64 across =
            roundedUp(qint64(frame.size.width()) * factors.x(), 8 * widest) / (8 * widest);
        const qint64 down =
            roundedUp(qint64(frame.size.height()) * factors.y(), 8 * tallest) / (8 * tallest);
        bytes += roundedUp(across, factors.x()) * roundedUp(down, factors.y()) * 64 * 2;
    }
    return bytes;
}

std::optional<PictureHeaders::Declared> jpegDeclared(QIODevice& device)
{
    const qint64 start = device.pos();
    BlockReader in(device);
    const std::optional<JpegFrame> frame = readJpegFrame(in);
    device.seek(start);
    if (!frame || frame->size.isEmpty())
        return std::nullopt;
    // A grey picture is read as one byte a pixel, any other as four.
    PictureHeaders::Declared declared { frame->size, frame->sampling.size() == 1 ? 1 : 4, 0 };
    if (frame->progressive || PictureHeaders::jpegScans(device, 1) > 1)
        declared.bufferBytes = jpegCoefficientBytes(*frame);
    return declared;
}

// Where a GIF's first frame ends, right and down: a side the screen leaves at 0 is read at
// that side's. Its colour table and the extensions before it are stepped over.
std::optional<QSize> gifFirstFrameEnd(BlockReader& in)
{
    constexpr int kGlobalColours = 0x80, kExtension = 0x21, kFrame = 0x2C;
    in.skip(10);
    const int flags = in.next();
    if (flags < 0 || !in.skip(2))
        return std::nullopt;
    if (flags & kGlobalColours && !in.skip(3 << ((flags & 7) + 1)))
        return std::nullopt;
    int block = in.next();
    for (; block == kExtension; block = in.next()) {
        in.next(); // the extension's label
        for (int length = in.next(); length > 0; length = in.next()) {
            if (!in.skip(length))
                return std::nullopt;
        }
    }
    if (block != kFrame)
        return std::nullopt;
    // The frame's left, top, width and height; a byte past the end reads as -1.
    int place[8] = {};
    for (int& byte : place)
        byte = in.next();
    if (place[7] < 0)
        return std::nullopt;
    const auto word = [&](int at) {
        return place[at] | place[at + 1] << 8;
    };
    return QSize(word(0) + word(4), word(2) + word(6));
}

std::optional<PictureHeaders::Declared> gifDeclared(QIODevice& device)
{
    std::optional<QSize> size = PictureHeaders::gifScreen(device);
    if (size && size->isEmpty()) {
        const qint64 start = device.pos();
        BlockReader in(device);
        const std::optional<QSize> frameEnd = gifFirstFrameEnd(in);
        device.seek(start);
        if (!frameEnd)
            return std::nullopt;
        // Each side the screen gives stays: only the one left at 0 is the frame's.
        size = QSize(size->width() > 0 ? size->width() : frameEnd->width(),
            size->height() > 0 ? size->height() : frameEnd->height());
    }
    if (!size || size->isEmpty())
        return std::nullopt;
    return PictureHeaders::Declared { *size, 4, 0 };
}

std::optional<PictureHeaders::Declared> bmpDeclared(QIODevice& device)
{
    const QByteArray head = device.peek(kBmpHeadersBefore + 4 + 8);
    if (head.size() < kBmpHeadersBefore + 4 + 8)
        return std::nullopt;
    std::optional<QSize> size;
    if (littleEndianAt(head, kBmpHeadersBefore, 4) == 12) {
        size = positiveSize(littleEndianAt(head, 18, 2), littleEndianAt(head, 20, 2));
    } else {
        // A negative height is a picture stored from the top down.
        const auto height = qint32(littleEndianAt(head, 22, 4));
        size = positiveSize(qint32(littleEndianAt(head, 18, 4)), std::abs(qint64(height)));
    }
    if (!size)
        return std::nullopt;
    return PictureHeaders::Declared { *size, 4, 0 };
}

std::optional<PictureHeaders::Declared> webpDeclared(QIODevice& device)
{
    const QByteArray head = device.peek(kWebpChunkData + 10);
    const QByteArray chunk = head.mid(12, 4);
    std::optional<QSize> size;
    qint64 canvasBytes = 0;
    if (chunk == "VP8 " && head.size() >= kWebpChunkData + 10
        && head.mid(kWebpChunkData + 3, 3) == QByteArray("\x9D\x01\x2A", 3)) {
        size = positiveSize(littleEndianAt(head, kWebpChunkData + 6, 2) & 0x3FFF,
            littleEndianAt(head, kWebpChunkData + 8, 2) & 0x3FFF);
    } else if (chunk == "VP8L" && head.size() >= kWebpChunkData + 5
        && head.at(kWebpChunkData) == '\x2F') {
        const quint32 bits = littleEndianAt(head, kWebpChunkData + 1, 4);
        size = positiveSize((bits & 0x3FFF) + 1, (bits >> 14 & 0x3FFF) + 1);
    } else if (chunk == "VP8X" && head.size() >= kWebpChunkData + 10) {
        size = positiveSize(littleEndianAt(head, kWebpChunkData + 4, 3) + 1,
            littleEndianAt(head, kWebpChunkData + 7, 3) + 1);
        constexpr int kAnimated = 0x02;
        if (size && head.at(kWebpChunkData) & kAnimated)
            canvasBytes = qint64(size->width()) * size->height() * 4;
    }
    if (!size)
        return std::nullopt;
    return PictureHeaders::Declared { *size, 4, canvasBytes };
}
} // namespace

std::optional<PictureHeaders::Format> PictureHeaders::formatOf(QIODevice& device)
{
    const QByteArray head = device.peek(kBmpHeadersBefore + 4);
    if (head.startsWith(kPngSignature))
        return Format::Png;
    if (head.startsWith(kJpegStart))
        return Format::Jpeg;
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a"))
        return Format::Gif;
    // Two letters say little: the size of the header that follows must be one BMP has.
    if (head.startsWith("BM") && head.size() == kBmpHeadersBefore + 4
        && isBmpInfoHeaderSize(littleEndianAt(head, kBmpHeadersBefore, 4)))
        return Format::Bmp;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return Format::Webp;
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
    case Format::Bmp:
        return QByteArrayLiteral("bmp");
    case Format::Webp:
        return QByteArrayLiteral("webp");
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

std::optional<PictureHeaders::Declared> PictureHeaders::declared(Format format, QIODevice& device)
{
    switch (format) {
    case Format::Png:
        return pngDeclared(device);
    case Format::Jpeg:
        return jpegDeclared(device);
    case Format::Gif:
        return gifDeclared(device);
    case Format::Bmp:
        return bmpDeclared(device);
    case Format::Webp:
        return webpDeclared(device);
    }
    return std::nullopt;
}
