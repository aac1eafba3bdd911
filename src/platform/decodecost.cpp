#include "platform/decodecost.h"

#include "platform/pictureheaders.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <climits>
#include <optional>

namespace {
constexpr qint64 kBytesPerPixel = 4; // what Qt's readers give: 32 bits a pixel
constexpr qint64 kHeaderBytes = 64 * 1024; // where a JPEG's headers are looked for
constexpr int kStartOfScan = 0xDA;

struct Declared
{
    QSize size;
    qint64 bytesPerPixel = kBytesPerPixel;
    // Whether the reader scales as it decodes (JPEG) or reads the whole picture first.
    bool scalesWhileDecoding = false;
    // What the decoder keeps beside the pixels it gives: a JPEG's coefficients, a GIF's screen.
    qint64 extraBytes = 0;
};

struct JpegFrame
{
    QSize size;
    int components = 0;
    // Blocks of 64 coefficients of two bytes, for every component.
    qint64 coefficientBytes = 0;
    bool progressive = false;
};

quint16 bigEndian16(const QByteArray& bytes, qsizetype at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar*>(bytes.constData()) + at);
}

bool isFrameMarker(int marker)
{
    // The start-of-frame markers; C4 (Huffman tables), C8 and CC (arithmetic tables) are not.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool isProgressive(int marker)
{
    return marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
}

int samplingOf(const QByteArray& frame, int component)
{
    return quint8(frame.at(6 + 3 * component + 1));
}

std::optional<JpegFrame> frameOf(const QByteArray& segment, int marker)
{
    if (segment.size() < 6)
        return std::nullopt;
    JpegFrame frame;
    frame.size = QSize(bigEndian16(segment, 3), bigEndian16(segment, 1));
    frame.components = quint8(segment.at(5));
    frame.progressive = isProgressive(marker);
    if (frame.components == 0 || segment.size() < 6 + 3 * frame.components)
        return std::nullopt;
    int maxH = 1;
    int maxV = 1;
    for (int c = 0; c < frame.components; ++c) {
        maxH = std::max(maxH, samplingOf(segment, c) >> 4);
        maxV = std::max(maxV, samplingOf(segment, c) & 0x0F);
    }
    for (int c = 0; c < frame.components; ++c) {
        const int h = std::max(1, samplingOf(segment, c) >> 4);
        const int v = std::max(1, samplingOf(segment, c) & 0x0F);
        const qint64 columns = (qint64(frame.size.width()) * h / maxH + 7) / 8 + 1;
        const qint64 rows = (qint64(frame.size.height()) * v / maxV + 7) / 8 + 1;
        frame.coefficientBytes += columns * rows * 64 * 2;
    }
    return frame;
}

// The frame header, and whether the decoder keeps the whole picture's coefficients: a
// progressive picture always does, a sequential one whose first scan holds fewer components
// than the frame does too. Only the segments before the first scan are walked.
std::optional<Declared> jpegDeclared(const QByteArray& head)
{
    std::optional<JpegFrame> frame;
    bool keepsCoefficients = true; // until its first scan says otherwise
    for (qsizetype at = 2; at + 4 <= head.size();) {
        if (quint8(head.at(at)) != 0xFF)
            break;
        const int marker = quint8(head.at(at + 1));
        if (marker == 0xFF) {
            ++at; // a fill byte
            continue;
        }
        const int length = bigEndian16(head, at + 2);
        const QByteArray segment = head.mid(at + 4, length - 2);
        if (isFrameMarker(marker) && !frame)
            frame = frameOf(segment, marker);
        if (marker == kStartOfScan) {
            if (frame && !frame->progressive && !segment.isEmpty())
                keepsCoefficients = quint8(segment.at(0)) < frame->components;
            break;
        }
        at += 2 + length;
    }
    if (!frame)
        return std::nullopt;
    Declared declared;
    declared.size = frame->size;
    declared.scalesWhileDecoding = true;
    declared.extraBytes = keepsCoefficients ? frame->coefficientBytes : 0;
    return declared;
}

std::optional<Declared> declaredOf(QIODevice& device)
{
    const QByteArray head = device.peek(kHeaderBytes);
    Declared declared;
    if (head.startsWith("\x89PNG\r\n\x1a\n") && head.size() >= 26) {
        const auto* raw = reinterpret_cast<const uchar*>(head.constData());
        const quint32 width = qFromBigEndian<quint32>(raw + 16);
        const quint32 height = qFromBigEndian<quint32>(raw + 20);
        if (width > quint32(INT_MAX) || height > quint32(INT_MAX))
            return std::nullopt;
        declared.size = QSize(int(width), int(height));
        declared.bytesPerPixel = raw[24] > 8 ? 8 : kBytesPerPixel; // 16 bits a channel
        return declared;
    }
    if (head.startsWith("GIF87a") || head.startsWith("GIF89a")) {
        // The size its reader makes, which a side the screen leaves out does not give.
        const std::optional<PictureHeaders::Declared> gif =
            PictureHeaders::declared(PictureHeaders::Format::Gif, device);
        if (!gif)
            return std::nullopt;
        declared.size = gif->size;
        // The frame is drawn onto the screen kept beside it.
        declared.extraBytes =
            qint64(declared.size.width()) * declared.size.height() * kBytesPerPixel;
        return declared;
    }
    if (head.startsWith("\xFF\xD8\xFF"))
        return jpegDeclared(head);
    return std::nullopt;
}

qint64 pixelBytes(QSize size, qint64 bytesPerPixel)
{
    return qint64(std::max(size.width(), 0)) * std::max(size.height(), 0) * bytesPerPixel;
}

// The size a picture of `size` is given at to cover `cover`, as the decoder scales it.
QSize coveringSize(QSize size, QSize cover)
{
    if (cover.isEmpty() || size.isEmpty())
        return size;
    const double factor =
        std::max(double(cover.width()) / size.width(), double(cover.height()) / size.height());
    return factor < 1 ? (QSizeF(size) * factor).toSize().expandedTo(QSize(1, 1)) : size;
}

// Whether the picture's orientation tag turns it on its side, as its reader tells from the
// headers peeked: the decoder then scales it to the room turned the same way.
bool turnsOnItsSide(QIODevice& device)
{
    QByteArray head = device.peek(kHeaderBytes);
    QBuffer buffer(&head);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<PictureHeaders::Format> format = PictureHeaders::formatOf(buffer);
    if (!format)
        return false;
    QImageReader reader(&buffer, PictureHeaders::readerName(*format));
    reader.setAutoDetectImageFormat(false);
    return reader.transformation() & QImageIOHandler::TransformationRotate90;
}

QSize dctScaled(QSize size, QSize given)
{
    const auto side = [](int full, int wanted) {
        return std::min(full, std::max(2 * wanted, full / 8 + 1));
    };
    return QSize(side(size.width(), given.width()), side(size.height(), given.height()));
}
} // namespace

qint64 DecodeCost::of(QIODevice& device, const ImageDecoder::Limits& limits, QSize cover)
{
    const qint64 largest = limits.maxPixels * 2 * kBytesPerPixel;
    const std::optional<Declared> declared = declaredOf(device);
    if (!declared || declared->size.isEmpty())
        return largest;
    const qint64 pixels = qint64(declared->size.width()) * declared->size.height();
    if (pixels > limits.maxPixels)
        return largest; // the picture at the most the limits let through
    const QSize storedCover = turnsOnItsSide(device) ? cover.transposed() : cover;
    const QSize given = coveringSize(declared->size, storedCover);
    qint64 bytes = pixelBytes(given, kBytesPerPixel) + declared->extraBytes;
    if (given != declared->size) {
        // The picture as the reader makes it before it is scaled to the size asked for: the
        // JPEG reader decodes at an eighth, a quarter or half of the size, as large as needed.
        bytes += declared->scalesWhileDecoding
            ? pixelBytes(dctScaled(declared->size, given), kBytesPerPixel)
            : pixelBytes(declared->size, declared->bytesPerPixel);
    } else if (declared->bytesPerPixel > kBytesPerPixel) {
        bytes += pixelBytes(given, declared->bytesPerPixel);
    }
    return bytes;
}
