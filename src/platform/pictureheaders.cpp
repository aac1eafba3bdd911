#include "platform/pictureheaders.h"

#include <QIODevice>
#include <QtEndian>

namespace {
constexpr QByteArrayView kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr QByteArrayView kJpegStart("\xFF\xD8\xFF", 3);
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

std::optional<QSize> PictureHeaders::gifScreen(QIODevice& device)
{
    const QByteArray head = device.peek(10);
    if (head.size() < 10 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return std::nullopt;
    const auto* raw = reinterpret_cast<const uchar*>(head.constData());
    return QSize(qFromLittleEndian<quint16>(raw + 6), qFromLittleEndian<quint16>(raw + 8));
}
