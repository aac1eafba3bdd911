#pragma once

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QRgba64>
#include <QSize>
#include <QtGlobal>

// Small hostile pictures made in memory, each of a few bytes or kilobytes that would cost a
// decoder far more than its size if it trusted what they declare.
namespace CraftedPictures {
// A 1 x 1 PNG cut after its header or its pixels and ended by a text chunk that declares
// `declared` bytes but carries only a few: the file ends long before the chunk would.
[[nodiscard]] QByteArray pngWithOverlongChunk(quint32 declared, bool beforePixels = false);
// An icon file whose one entry is the given PNG, as icon files may hold.
[[nodiscard]] QByteArray iconHolding(const QByteArray& png);
// A 10 x 10 SVG drawing of a red square.
[[nodiscard]] QByteArray svgDrawing();
// The bytes in gzip's format, as a compressed SVG holds its drawing.
[[nodiscard]] QByteArray gzipped(const QByteArray& bytes);
// A compressed SVG of the square above padded with `inflatedBytes` of blanks: a few kilobytes
// that inflate to many megabytes.
[[nodiscard]] QByteArray svgzInflatingTo(qint64 inflatedBytes);
// One zlib stream of `lead` and `rest` with `count` empty stored blocks between them: input
// that inflates to nothing.
[[nodiscard]] QByteArray deflatedWithEmptyBlocks(
    const QByteArray& lead, qsizetype count, const QByteArray& rest);
// A plain-coloured progressive JPEG of the given size written by Qt in its usual ten scans,
// with its last scan repeated until there are `scans` of them (at least ten), each repeat
// after `stray` bytes that belong to no segment, which the JPEG reader passes over.
[[nodiscard]] QByteArray progressiveJpeg(QSize size, int scans, const QByteArray& stray = {});
// A PNG of 16 bits a channel in one colour, written row by row, so a large one is made in a
// moment and never held uncompressed.
[[nodiscard]] QByteArray sixteenBitPng(QSize size, QRgba64 colour);
// The headers of a 24-bit BMP that declares the given width and height (a negative height is a
// picture stored from the top down) and no pixels after them.
[[nodiscard]] QByteArray bmpDeclaring(qint32 width, qint32 height);
// The first bytes of a WebP whose first chunk ("VP8 " lossy, "VP8L" lossless or "VP8X"
// extended, whose `flags` may mark it animated) declares `size`, with no picture data.
[[nodiscard]] QByteArray webpDeclaring(QSize size, const QByteArray& chunk, quint8 flags = 0);
// The picture as a JPEG whose orientation tag says to show it turned 90 degrees clockwise, as
// a camera held upright writes it.
[[nodiscard]] QByteArray jpegTurnedRight(const QImage& image);
// A GIF with a logical screen of its own size and one frame of another size, at its top left
// unless placed elsewhere, painted in the first of its two colours.
[[nodiscard]] QByteArray gif(QSize screen, QSize frame, QPoint at = {});
} // namespace CraftedPictures
