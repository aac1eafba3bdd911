/*
 * Stores downloaded bytes as files in one folder, each named by the hex SHA-256 of the URL key's
 * UTF-8, and reads, writes and removes them there; with an empty folder every call does nothing
 * and read gives empty bytes.
 */
#include "platform/imagediskcache.h"

#include "platform/apppaths.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

ImageDiskCache::ImageDiskCache(QString folder)
    : m_folder(std::move(folder))
{ }

QString ImageDiskCache::fileFor(const QString& urlKey) const
{
    // The 64 hex digits hold no slash or dot, so any key becomes a plain file name inside the
    // folder.
    const QByteArray digest =
        QCryptographicHash::hash(urlKey.toUtf8(), QCryptographicHash::Sha256).toHex();
    return m_folder + QLatin1Char('/') + QString::fromLatin1(digest);
}

QByteArray ImageDiskCache::read(const QString& urlKey) const
{
    if (!isEnabled())
        return {};
    QFile file(fileFor(urlKey));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void ImageDiskCache::write(const QString& urlKey, const QByteArray& bytes) const
{
    if (!isEnabled() || !AppPaths::ensurePrivateFolder(m_folder))
        return;
    QSaveFile file(fileFor(urlKey));
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(bytes);
    // QSaveFile shows the new file only when commit succeeds, and makeOwnerOnly runs only on a
    // committed file.
    if (file.commit())
        AppPaths::makeOwnerOnly(file.fileName());
}

void ImageDiskCache::remove(const QString& urlKey) const
{
    if (isEnabled())
        QFile::remove(fileFor(urlKey));
}
