#include "platform/photolibrary.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUuid>

#include <utility>

PhotoLibrary::PhotoLibrary(QString folder)
    : m_folder(std::move(folder))
{ }

PhotoLibrary& PhotoLibrary::shared()
{
    static auto* const instance =
        new PhotoLibrary(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
            + QStringLiteral("/Quillory"));
    return *instance;
}

Expected<QString> PhotoLibrary::addPhoto(const QByteArray& encoded, const QString& extension)
{
    if (extension != QLatin1String("jpg") && extension != QLatin1String("png"))
        return Expected<QString>::failure(QStringLiteral("Only JPEG and PNG pictures are kept."));
    if (!QDir().mkpath(m_folder))
        return Expected<QString>::failure(
            QStringLiteral("The folder ") + m_folder + QStringLiteral(" could not be made."));
    const QString path = m_folder + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('.')
        + extension;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(encoded) != encoded.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Expected<QString>::failure(error);
    }
    if (!file.commit())
        return Expected<QString>::failure(file.errorString());
    return path;
}
