#include "platform/pdfimagewriter.h"

#include "platform/atomicfile.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace PdfImageWriter {
Status write(const QImage& image, QIODevice& device)
{
    if (image.isNull())
        return Status::failure(QStringLiteral("The image is empty."));
    const QSizeF points = image.deviceIndependentSize();
    QPdfWriter writer(&device);
    // One device unit per point, so the page and the image share one coordinate system.
    writer.setResolution(72);
    writer.setCreator(QStringLiteral("Quillory"));
    const QPageSize pageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch);
    const QPageLayout layout(pageSize, QPageLayout::Portrait, QMarginsF(), QPageLayout::Point);
    if (!writer.setPageLayout(layout))
        return Status::failure(QStringLiteral("The page size is not supported."));
    QPainter painter;
    if (!painter.begin(&writer))
        return Status::failure(QStringLiteral("The PDF could not be started."));
    // Without this hint the PDF engine stores the picture as a JPEG of its own.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.drawImage(QRectF(QPointF(0, 0), points), image);
    if (!painter.end())
        return Status::failure(QStringLiteral("The PDF could not be finished."));
    return Done {};
}

Status writeFile(const QImage& image, const QString& path)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (Status written = write(image, buffer); !written)
        return written;
    return AtomicFile::write(path, bytes);
}
} // namespace PdfImageWriter
