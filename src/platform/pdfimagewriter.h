#pragma once

#include "platform/expected.h"

#include <QImage>
#include <QString>

class QIODevice;

// A one-page PDF that holds an image: the page is exactly the image's size in points (its
// device-independent size, no snapping to a paper size, no margins) and the image is embedded
// at its full pixel resolution, losslessly.
namespace PdfImageWriter {
[[nodiscard]] Status write(const QImage& image, QIODevice& device);
// Writes atomically (AtomicFile): a failure leaves no half-written file at `path`.
[[nodiscard]] Status writeFile(const QImage& image, const QString& path);
} // namespace PdfImageWriter
