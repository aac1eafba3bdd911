#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QtEndian>

// Small hostile files that cost a reader far more than their size: each one is valid as far as
// its header goes, and declares work it never pays for.
namespace CraftedFiles {
inline QByteArray bigEndian(quint32 value, int bytes)
{
    const quint32 raw = qToBigEndian<quint32>(value);
    return QByteArray(reinterpret_cast<const char*>(&raw) + 4 - bytes, bytes);
}

// The checksum a PNG chunk ends with (CRC-32 of its type and data), bit by bit.
inline quint32 pngChecksum(const QByteArray& bytes)
{
    quint32 crc = 0xFFFF'FFFFu;
    for (const char byte : bytes) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB8'8320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray typed = type + data;
    return bigEndian(quint32(data.size()), 4) + typed + bigEndian(pngChecksum(typed), 4);
}

// 68 bytes: a 1 x 1 PNG header, then a text chunk that declares two gigabytes and carries 19.
// A reader that sets the declared length aside before it reads takes that much memory.
inline QByteArray pngWithHugeTextChunk()
{
    QByteArray header = bigEndian(1, 4) + bigEndian(1, 4);
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
        + bigEndian(0x7FFF'FFF0u, 4) + "tEXt" + QByteArray("Comment\0", 8) + QByteArray(19, 'x');
}

// A progressive JPEG of `size` and `components` (1 is grey, 3 colour, 4 CMYK; none subsampled)
// with its DC scan and then `scans` AC scans that carry no data, taken by the components in
// turn. Every scan is a pass over every block of the picture, so a few bytes a scan make the
// decoding time grow with scans times pixels; the decoder keeps every component's coefficients
// for the whole picture at once.
inline QByteArray progressiveJpegOfScans(QSize size, int scans, int components = 1)
{
    const auto segment = [](quint8 marker, const QByteArray& payload) {
        return QByteArray(1, '\xFF') + char(marker) + bigEndian(quint32(payload.size() + 2), 2)
            + payload;
    };
    // One Huffman code of one bit, for the symbol 0 (no change, end of block).
    const QByteArray oneCode = QByteArray(1, '\x01') + QByteArray(15, '\0') + QByteArray(1, '\0');
    QByteArray frame = QByteArray(1, '\x08') + bigEndian(quint32(size.height()), 2)
        + bigEndian(quint32(size.width()), 2) + char(components);
    QByteArray dcScan(1, char(components));
    for (int component = 1; component <= components; ++component) {
        frame += QByteArray(1, char(component)) + QByteArray("\x11\x00", 2);
        dcScan += QByteArray(1, char(component)) + QByteArray(1, '\0');
    }
    QByteArray jpeg("\xFF\xD8", 2);
    jpeg += segment(0xDB, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    jpeg += segment(0xC2, frame);
    jpeg += segment(0xC4, QByteArray(1, '\x00') + oneCode + QByteArray(1, '\x10') + oneCode);
    jpeg += segment(0xDA, dcScan + QByteArray("\x00\x00\x00", 3));
    for (int scan = 0; scan < scans; ++scan) {
        const char component = char(1 + scan % components);
        jpeg +=
            segment(0xDA, QByteArray("\x01", 1) + component + QByteArray("\x00\x01\x3F\x00", 4));
    }
    return jpeg + QByteArray("\xFF\xD9", 2);
}

// A one-page PDF of a 600 x 800 page whose trailer declares `objects` objects although it holds
// three: poppler sets aside and fills an entry for every declared object while it opens the
// file, so a few hundred bytes take seconds and a gigabyte (30 million objects; from some
// 35 million on poppler refuses the number and opens the file at once).
inline QByteArray pdfDeclaringObjects(int objects)
{
    const QList<QByteArray> bodies { "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 800] >>" };
    QByteArray pdf("%PDF-1.4\n");
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < bodies.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + bodies.at(i) + "\nendobj\n";
    }
    const qsizetype table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : std::as_const(offsets))
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}
} // namespace CraftedFiles
