#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>

// The bytes of a picture encoded as a file of the format would hold it, for servers and
// decoders under test.
inline QByteArray imageBytes(const QImage& image, const char* format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}
