/*
 * Reads a user-picked picture through checks ordered cheapest first: existence, regular file, size
 * cap, open, non-empty, recognised header, then a decode that shrinks oversized pictures. Each
 * refusal goes through refuse, which logs one line and returns a Refusal. read drops the reason
 * and keeps only the picture.
 */
#include "platform/pickedimagereader.h"

#include "platform/imagedecoder.h"
#include "platform/log.h"
#include "platform/pictureheaders.h"

#include <QFile>
#include <QFileInfo>

namespace {
using Picked = Expected<QImage, PickedImageReader::Refusal>;

// Defaults to Unreadable; only the unrecognised-header case passes FormatNotSupported.
Picked refuse(const QString& name,
    const QString& reason,
    PickedImageReader::Refusal refusal = PickedImageReader::Refusal::Unreadable)
{
    logLine(QStringLiteral("Failed to read image: %1: %2").arg(name, reason));
    return Picked::failure(refusal);
}
} // namespace

Expected<QImage, PickedImageReader::Refusal> PickedImageReader::readPicture(const QString& path)
{
    const QFileInfo info(path);
    // A path that ends in a separator has an empty file name, so the whole path is logged instead.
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
    // An empty file is caught here, before the header check, so it counts as Unreadable rather
    // than FormatNotSupported.
    if (file.size() == 0)
        return refuse(name, QStringLiteral("empty"));
    // The file is read as the decoder goes, never held whole beside the picture.
    if (!PictureHeaders::formatOf(file))
        return refuse(name, QStringLiteral("not an image"), Refusal::FormatNotSupported);
    ImageDecoder::Limits limits;
    limits.scaleDownToFit = true;
    Expected<QImage> image = ImageDecoder::decode(file, limits);
    if (!image)
        return refuse(name, image.error());
    return std::move(image).value();
}

std::optional<QImage> PickedImageReader::read(const QString& path)
{
    Picked picture = readPicture(path);
    if (!picture)
        return std::nullopt;
    return std::move(picture).value();
}
