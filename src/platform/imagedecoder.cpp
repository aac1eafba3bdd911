#include "platform/imagedecoder.h"

#include "platform/log.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace {
std::optional<QImage> refuse(const QString& name, const QString& reason)
{
    logLine(QStringLiteral("Failed to read image: %1: %2").arg(name, reason));
    return std::nullopt;
}
} // namespace

std::optional<QImage> ImageDecoder::decodeFile(const QString& path)
{
    const QFileInfo info(path);
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    // A pipe or a device would block the read or never end: only regular files are read.
    if (!info.exists())
        return refuse(name, QStringLiteral("no such file"));
    if (!info.isFile())
        return refuse(name, QStringLiteral("not a regular file"));
    if (info.size() > kLargestFileBytes)
        return refuse(name, QStringLiteral("file too large"));
    QFile file(info.absoluteFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return refuse(name, file.errorString());
    return decode(&file, name);
}

std::optional<QImage> ImageDecoder::decode(QIODevice* device, const QString& name)
{
    QImageReader reader(device);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMegabytes);
    if (!reader.canRead())
        return refuse(name, QStringLiteral("not a picture"));
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kLargestSide || size.height() > kLargestSide))
        return refuse(name,
            QStringLiteral("picture too large (%1 x %2)").arg(size.width()).arg(size.height()));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(name, reader.errorString());
    return image;
}
