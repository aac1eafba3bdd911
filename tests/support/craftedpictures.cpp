/*
 * Builds malformed or extreme image and compressed files in memory for reader tests. Most builders
 * assemble headers byte by byte with the endian helpers. The compressed ones feed zlib piece by
 * piece through deflatePieces and deflateInto, so a large inflated size is never held in memory at
 * once. Others start from Qt's own encoders and then truncate, extend or prefix their output.
 */
#include "support/craftedpictures.h"

#include "support/craftedfiles.h"
#include "support/imagebytes.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>

#include <zlib.h>

namespace {
QByteArray bigEndian32(quint32 value)
{
    const quint32 raw = qToBigEndian<quint32>(value);
    return QByteArray(reinterpret_cast<const char*>(&raw), 4);
}

QByteArray littleEndian(quint32 value, int bytes)
{
    // Keeps the low-order `bytes` bytes in little-endian order, e.g. 22 with 4 gives 16 00 00 00
    // and 1 with 2 gives 01 00.
    const quint32 raw = qToLittleEndian<quint32>(value);
    return QByteArray(reinterpret_cast<const char*>(&raw), bytes);
}

// Feeds `input` to the stream, appending what comes out to `output`.
void deflateInto(z_stream& stream, const QByteArray& input, int flush, QByteArray& output)
{
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    stream.avail_in = uInt(input.size());
    char block[16 * 1024];
    // deflate may still have output pending whenever it fills the whole 16 KiB block, so the loop
    // goes on until a call leaves room.
    do {
        stream.next_out = reinterpret_cast<Bytef*>(block);
        stream.avail_out = sizeof block;
        deflate(&stream, flush);
        output.append(block, qsizetype(sizeof block - stream.avail_out));
    } while (stream.avail_out == 0);
}

// Compressed one piece after another, so the whole is never held: in gzip's format, or in
// zlib's as PNG holds its pixels.
template<typename Pieces>
QByteArray deflatePieces(Pieces&& pieces, bool gzip = true)
{
    z_stream stream {};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of a zlib
    // one.
    constexpr int kZlibWindow = 15, kGzipWindow = 15 + 16;
    deflateInit2(&stream,
        gzip ? Z_BEST_COMPRESSION : Z_BEST_SPEED,
        Z_DEFLATED,
        gzip ? kGzipWindow : kZlibWindow,
        9,
        Z_RLE);
    QByteArray output;
    pieces([&](const QByteArray& piece) { deflateInto(stream, piece, Z_NO_FLUSH, output); });
    deflateInto(stream, QByteArray(), Z_FINISH, output);
    deflateEnd(&stream);
    return output;
}

int scanCount(const QByteArray& jpeg)
{
    return jpeg.count(QByteArrayView("\xFF\xDA", 2));
}
} // namespace

QByteArray CraftedPictures::pngWithOverlongChunk(quint32 declared, bool beforePixels)
{
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QByteArray bytes = imageBytes(pixel);
    // 8 + 25 keeps the signature and IHDR (4 length, 4 type, 13 data, 4 checksum); the other
    // branch chops IEND's 12 bytes.
    if (beforePixels)
        bytes.truncate(8 + 25); // the signature and the header chunk
    else
        bytes.chop(12); // the end chunk
    // The chunk declares `declared` bytes but ends after its type and the seven bytes of
    // "Comment", with no checksum.
    return bytes + bigEndian32(declared) + "tEXtComment";
}

QByteArray CraftedPictures::iconHolding(const QByteArray& png)
{
    QByteArray bytes = littleEndian(0, 2) + littleEndian(1, 2) + littleEndian(1, 2); // one icon
    bytes += QByteArray("\x01\x01\x00\x00", 4); // 1 x 1, no palette
    bytes += littleEndian(1, 2) + littleEndian(32, 2); // one plane of 32 bits
    // The directory entry is 16 bytes after the 6-byte header, so the PNG starts at offset 22.
    bytes += littleEndian(quint32(png.size()), 4) + littleEndian(6 + 16, 4);
    return bytes + png;
}

QByteArray CraftedPictures::svgDrawing()
{
    return QByteArrayLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                             "<rect width='10' height='10' fill='red'/></svg>");
}

QByteArray CraftedPictures::gzipped(const QByteArray& bytes)
{
    return deflatePieces([&](const auto& add) { add(bytes); });
}

QByteArray CraftedPictures::svgzInflatingTo(qint64 inflatedBytes)
{
    const QByteArray drawing = svgDrawing();
    const qsizetype split = drawing.indexOf("<rect");
    return deflatePieces([&](const auto& add) {
        add(drawing.left(split));
        const QByteArray blanks(1024 * 1024, ' ');
        // Whole mebibytes of blanks go between the opening tag and the rectangle until
        // `inflatedBytes` is reached: 1 gives one block, 0 gives none.
        for (qint64 written = 0; written < inflatedBytes; written += blanks.size())
            add(blanks);
        add(drawing.mid(split));
    });
}

QByteArray CraftedPictures::deflatedWithEmptyBlocks(
    const QByteArray& lead, qsizetype count, const QByteArray& rest)
{
    z_stream stream {};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    QByteArray output;
    deflateInto(stream, lead, Z_SYNC_FLUSH, output); // ends on a byte boundary, as a block begins
    // Each five-byte group is a non-final stored block of length zero (a header byte, then LEN 0
    // and its complement), so the inflater handles a block per group and produces nothing.
    output += QByteArray("\x00\x00\x00\xFF\xFF", 5).repeated(count);
    deflateInto(stream, rest, Z_FINISH, output);
    deflateEnd(&stream);
    return output;
}

QByteArray CraftedPictures::progressiveJpeg(QSize size, int scans, const QByteArray& stray)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::green);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(picture);
    const QByteArray end("\xFF\xD9", 2);
    // The last scan, up to just before the end marker, is repeated after `stray` until scanCount
    // reaches `scans`: if Qt wrote N scans and N + 3 are asked, three copies are added, and none
    // if Qt already wrote that many.
    const qsizetype lastScan = jpeg.lastIndexOf(QByteArrayView("\xFF\xDA", 2));
    const QByteArray repeated = jpeg.mid(lastScan, jpeg.size() - end.size() - lastScan);
    jpeg.chop(end.size());
    for (int more = scans - scanCount(jpeg); more > 0; --more)
        jpeg += stray + repeated;
    return jpeg + end;
}

QByteArray CraftedPictures::bmpDeclaring(qint32 width, qint32 height)
{
    constexpr quint32 kHeaders = 14 + 40;
    // The file size is just the 54 header bytes and the pixels start at 54, so no pixel data
    // follows the declared width and height.
    QByteArray bytes =
        "BM" + littleEndian(kHeaders, 4) + littleEndian(0, 4) + littleEndian(kHeaders, 4);
    bytes +=
        littleEndian(40, 4) + littleEndian(quint32(width), 4) + littleEndian(quint32(height), 4);
    bytes += littleEndian(1, 2) + littleEndian(24, 2); // one plane, 24 bits a pixel
    // The 24 zero bytes are the info header's six remaining fields.
    return bytes + QByteArray(24, '\0'); // uncompressed, no palette
}

QByteArray CraftedPictures::webpDeclaring(QSize size, const QByteArray& chunk, quint8 flags)
{
    QByteArray data;
    const auto width = quint32(size.width()), height = quint32(size.height());
    if (chunk == "VP8 ") {
        data = QByteArray("\x10\x02\x00\x9D\x01\x2A", 6) + littleEndian(width, 2)
            + littleEndian(height, 2);
    } else if (chunk == "VP8L") {
        // VP8L keeps width − 1 and height − 1 in 14 bits each after its signature byte, e.g. 100 ×
        // 50 gives 99 | 49 << 14.
        data = QByteArray(1, '\x2F') + littleEndian((width - 1) | (height - 1) << 14, 4);
    } else {
        // Otherwise a flags byte, three reserved bytes, then the canvas width − 1 and height − 1
        // in 24 bits each.
        data = QByteArray(1, char(flags)) + QByteArray(3, '\0') + littleEndian(width - 1, 3)
            + littleEndian(height - 1, 3);
    }
    const QByteArray body = "WEBP" + chunk + littleEndian(quint32(data.size()), 4) + data;
    // The RIFF size counts everything after its own field, i.e. the whole body.
    return "RIFF" + littleEndian(quint32(body.size()), 4) + body;
}

QByteArray CraftedPictures::sixteenBitPng(QSize size, QRgba64 colour)
{
    using CraftedFiles::bigEndian;
    QByteArray header = bigEndian(quint32(size.width()), 4) + bigEndian(quint32(size.height()), 4);
    header += QByteArray("\x10\x02\x00\x00\x00", 5); // 16-bit RGB
    QByteArray pixel =
        bigEndian(colour.red(), 2) + bigEndian(colour.green(), 2) + bigEndian(colour.blue(), 2);
    // Each row is a filter byte, then six bytes a pixel: width 2 gives 13 bytes a row, and rows
    // are compressed one by one into a zlib stream.
    const QByteArray row = QByteArray(1, '\0') + pixel.repeated(size.width()); // no filter
    const QByteArray pixels = deflatePieces(
        [&](const auto& add) {
            for (int line = 0; line < size.height(); ++line)
                add(row);
        },
        false);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + CraftedFiles::pngChunk("IHDR", header)
        + CraftedFiles::pngChunk("IDAT", pixels) + CraftedFiles::pngChunk("IEND", {});
}

QByteArray CraftedPictures::jpegTurnedRight(const QImage& image)
{
    const QByteArray jpeg = imageBytes(image, "JPG");
    QByteArray exif("Exif\0\0", 6);
    exif += QByteArray("MM\0*\0\0\0\x08", 8); // big-endian TIFF header, first IFD at 8
    exif += QByteArray("\0\x01", 2); // one entry
    exif += QByteArray("\x01\x12\0\x03\0\0\0\x01\0\x06\0\0", 12); // orientation = 6
    exif += QByteArray("\0\0\0\0", 4); // no next IFD
    QByteArray segment("\xFF\xE1", 2);
    // The length counts its own two bytes: 32 Exif bytes give 34.
    const quint16 length = qToBigEndian<quint16>(static_cast<quint16>(exif.size() + 2));
    segment += QByteArray(reinterpret_cast<const char*>(&length), 2) + exif;
    // The segment goes right after the start-of-image marker.
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QByteArray CraftedPictures::gif(QSize screen, QSize frame, QPoint at)
{
    QByteArray bytes("GIF89a");
    bytes += littleEndian(screen.width(), 2) + littleEndian(screen.height(), 2);
    bytes += QByteArray("\x80\x00\x00", 3); // a global table of two colours
    bytes += QByteArray("\x00\x00\x00\xFF\xFF\xFF", 6);
    // Nothing here keeps the frame inside the screen, so `at` and `frame` may place it partly or
    // wholly outside.
    bytes += '\x2C' + littleEndian(at.x(), 2) + littleEndian(at.y(), 2); // the frame's place
    bytes += littleEndian(frame.width(), 2) + littleEndian(frame.height(), 2);
    // No local colour table and no interlacing.
    bytes += QByteArray("\x00", 1);
    // Code size 2: clear, colour 0, end of information, in one sub-block.
    bytes += QByteArray("\x02\x02\x44\x01\x00", 5);
    bytes += ';';
    return bytes;
}
