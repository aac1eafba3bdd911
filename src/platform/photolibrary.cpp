/*
 * Writes JPEG or PNG bytes into one folder under a fresh upper-case UUID name, creating the folder
 * when needed and writing each file atomically with the user's default access. The shared instance
 * points at a Quillory folder inside the user's Pictures location.
 */
#include "platform/photolibrary.h"

#include "platform/atomicfile.h"

#include <QDir>
#include <QStandardPaths>
#include <QUuid>

#include <utility>

PhotoLibrary::PhotoLibrary(QString folder)
    : m_folder(std::move(folder))
{ }

PhotoLibrary& PhotoLibrary::shared()
{
    // Created once on first use and never deleted, so the returned reference stays valid for the
    // rest of the process.
    static auto* const instance =
        new PhotoLibrary(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
            + QStringLiteral("/Quillory"));
    return *instance;
}

Expected<QString> PhotoLibrary::addPhoto(const QByteArray& encoded, const QString& extension)
{
    // Any other extension is refused before the folder is made, so a refused call creates nothing.
    if (extension != QLatin1String("jpg") && extension != QLatin1String("png"))
        return Expected<QString>::failure(QStringLiteral("Only JPEG and PNG pictures are kept."));
    if (!QDir().mkpath(m_folder))
        return Expected<QString>::failure(
            QStringLiteral("The folder ") + m_folder + QStringLiteral(" could not be made."));
    const QString path = m_folder + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('.')
        + extension;
    // The user's own pictures: made as any file the user makes, not private to the app.
    if (Status written = AtomicFile::write(path, encoded, AtomicFile::Access::UserDefault);
        !written)
        return Expected<QString>::failure(written.error());
    return path;
}
