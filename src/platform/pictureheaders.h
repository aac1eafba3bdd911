#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class QIODevice;

// What a picture file declares about itself, read from its signature, chunks and markers
// without decoding a pixel, so that a decoder is only given what it can read within bounds.
// Each function leaves a random-access device where it found it.
namespace PictureHeaders {
// The formats read from outside the app: the catalogue's PNG, what cameras and photo
// libraries hold, and the BMP and WebP files people save. Vector drawings and containers of
// other pictures (SVG, ICO) are not among them: their sizes say nothing of what reading them
// costs.
enum class Format { Png, Jpeg, Gif, Bmp, Webp };

// What a picture's headers declare about the cost of reading it, before any pixel is read.
struct Declared
{
    QSize size; // of the whole picture: a GIF's logical screen, a WebP's canvas
    int bytesPerPixel = 4; // of the picture the reader makes
    // What the format's reader sets aside besides the picture, whatever size it is read at: a
    // JPEG read in several scans keeps every component's coefficients for the whole picture,
    // an animated WebP a canvas to compose its frames on.
    qint64 bufferBytes = 0;
};

// Told from the first bytes alone; a file name or Qt's own guess never chooses the reader.
[[nodiscard]] std::optional<Format> formatOf(QIODevice& device);
// The name of Qt's reader for the format.
[[nodiscard]] QByteArray readerName(Format format);

// What is wrong with the chunks of a PNG, if anything: a first chunk that is not the header,
// or a chunk longer than the data left.
[[nodiscard]] std::optional<QString> pngProblem(QIODevice& device);

// The number of scans of a JPEG, counted no further than one past `mostScans`. The markers
// are walked through the coded data of every scan to the end of the picture; the file is read
// in blocks, never held whole.
[[nodiscard]] int jpegScans(QIODevice& device, int mostScans);

// A GIF's logical screen: the picture read has its size, whatever its first frame's.
[[nodiscard]] std::optional<QSize> gifScreen(QIODevice& device);

// What the headers of a picture of the given format declare; nothing when they are cut short
// or name no size the format allows. A JPEG's markers are walked to its frame header.
[[nodiscard]] std::optional<Declared> declared(Format format, QIODevice& device);
} // namespace PictureHeaders
