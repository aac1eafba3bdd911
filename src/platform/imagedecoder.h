#pragma once

#include "platform/expected.h"

#include <QByteArray>
#include <QImage>

// Turns downloaded or stored bytes into an image without trusting them: the reader's
// allocation limit bounds what a crafted header can make it reserve, and the pixel size is
// checked from the header before any pixel is decoded. Safe on any thread.
class ImageDecoder
{
public:
    struct Limits
    {
        int maxSide = 12'000; // pixels, either side
        qint64 maxPixels = 48'000'000; // width times height
        int allocationLimitMb = 256;
    };

    [[nodiscard]] static Expected<QImage> decode(const QByteArray& bytes, const Limits& limits);
};
