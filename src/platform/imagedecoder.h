#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QIODevice;

// Turns downloaded, stored or picked bytes into an image without trusting them. Only PNG, JPEG
// and GIF are read, each by its own reader as its signature names it; what their headers
// declare (chunk lengths, the number of JPEG scans, the pixel size, a GIF's screen) is checked
// before any pixel is decoded, and the reader's allocation limit bounds the rest. Every picture
// from outside the app goes through here; the app's own resources do not. Safe on any thread.
class ImageDecoder
{
public:
    // What is read by default, and so the most an image made here may hold to be read again.
    static constexpr int kMaxSide = 12'000; // pixels, either side
    static constexpr qint64 kMaxPixels = 48'000'000; // width times height
    // A progressive JPEG's encoder writes ten scans or so; each one costs a pass over the
    // whole picture.
    static constexpr int kMaxScans = 100;

    struct Limits
    {
        int maxSide = kMaxSide;
        qint64 maxPixels = kMaxPixels;
        int allocationLimitMb = 256;
        int maxScans = kMaxScans;
    };

    [[nodiscard]] static Expected<QImage> decode(const QByteArray& bytes, const Limits& limits);
    // Reads from the device as it goes, so a large file is never held whole; the device must
    // be random access (a file or a buffer), a stream is refused. With `cover` given, a larger
    // picture is decoded scaled down to the smallest size that still covers it, which keeps a
    // list of big pictures cheap; a smaller one keeps its size.
    [[nodiscard]] static Expected<QImage> decode(
        QIODevice& device, const Limits& limits, QSize cover = {});
    [[nodiscard]] static Expected<QImage> decodeFile(
        const QString& path, const Limits& limits, QSize cover = {});

    // The file name suffixes of the formats read here, lower case, for file choosers.
    [[nodiscard]] static QStringList fileSuffixes();
};
