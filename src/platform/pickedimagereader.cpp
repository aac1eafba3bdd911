#include "platform/pickedimagereader.h"

#include "platform/imagedecoder.h"
#include "platform/log.h"

#include <QFile>
#include <QFileInfo>

namespace {
std::optional<QImage> refuse(const QString& name, const QString& reason)
{
    logLine(QStringLiteral("Failed to read image: %1: %2").arg(name, reason));
    return std::nullopt;
}
} // namespace

std::optional<QImage> PickedImageReader::read(const QString& path)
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
    const QByteArray bytes = file.read(kLargestFileBytes + 1);
    if (bytes.size() > kLargestFileBytes)
        return refuse(name, QStringLiteral("file too large"));
    Expected<QImage> image = ImageDecoder::decode(bytes, ImageDecoder::Limits {});
    if (!image)
        return refuse(name, image.error());
    return std::move(image).value();
}
