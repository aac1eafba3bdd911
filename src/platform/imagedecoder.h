#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QIODevice;

// Turns downloaded, stored or picked bytes into an image without trusting them. Only PNG, JPEG,
// GIF, BMP and WebP are read, each by its own reader as its signature names it; what their
// headers declare (chunk lengths, the number of JPEG scans, the pixel size, a GIF's screen, the
// memory the format's reader needs) is checked before any pixel is decoded, and the reader's
// allocation limit bounds the rest. Every picture from outside the app goes through here; the
// app's own resources do not. Safe on any thread.
class ImageDecoder
{
public:
    // What is read by default, and so the most an image made here may hold to be read again.
    static constexpr int kMaxSide = 12'000; // pixels, either side
    static constexpr qint64 kMaxPixels = 48'000'000; // width times height
    // A progressive JPEG's encoder writes ten scans or so; each one costs a pass over the
    // whole picture.
    static constexpr int kMaxScans = 100;
    // The most a picture may declare to be read scaled down at all (see Limits::scaleDownToFit):
    // a 200 Mpx photo of a phone, a panorama of four times the side limit.
    static constexpr int kMaxScalableSide = 4 * kMaxSide;
    static constexpr qint64 kMaxScalablePixels = 200'000'000;

    struct Limits
    {
        int maxSide = kMaxSide;
        qint64 maxPixels = kMaxPixels;
        // What one decode may hold at once: the picture as the format's reader makes it, what
        // the reader sets aside besides (a JPEG read in several scans keeps the coefficients of
        // every component) and a copy scaled or turned from it. Counted from the headers before
        // the reader starts, then held by the reader's own allocation limit.
        int allocationLimitMb = 512;
        int maxScans = kMaxScans;
        // A picture larger than maxSide or maxPixels is read scaled down to fit them instead of
        // being refused, if it declares no more than kMaxScalableSide and kMaxScalablePixels.
        bool scaleDownToFit = false;
    };

    [[nodiscard]] static Expected<QImage> decode(const QByteArray& bytes, const Limits& limits);
    // Reads from the device as it goes, so a large file is never held whole; the device must
    // be random access (a file or a buffer), a stream is refused. With `cover` given, a larger
    // picture is decoded scaled down to the smallest size that still covers it, which keeps a
    // list of big pictures cheap; a smaller one keeps its size. The size covered is that of the
    // whole picture (a GIF's logical screen), so the image is never larger than asked.
    [[nodiscard]] static Expected<QImage> decode(
        QIODevice& device, const Limits& limits, QSize cover = {});
    [[nodiscard]] static Expected<QImage> decodeFile(
        const QString& path, const Limits& limits, QSize cover = {});

    // The file name suffixes of the formats read here, lower case, for file choosers.
    [[nodiscard]] static QStringList fileSuffixes();
};
