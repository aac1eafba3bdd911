#include "platform/privatetempfiles.h"

#include "platform/apppaths.h"

#include <QDir>
#include <QSaveFile>
#include <QUuid>

namespace PrivateTempFiles {
QString folder()
{
    const QString path = AppPaths::tempFolder() + QStringLiteral("/Outbox");
    AppPaths::ensurePrivateFolder(path);
    return path;
}

QString newPath(const QString& extension)
{
    return folder() + QLatin1Char('/')
        + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QLatin1Char('.')
        + extension;
}

Status write(const QString& path, const QByteArray& data)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    if (file.write(data) != data.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Status::failure(error);
    }
    if (!file.commit())
        return Status::failure(file.errorString());
    AppPaths::makeOwnerOnly(path);
    return Done {};
}

void clear()
{
    QDir(AppPaths::tempFolder() + QStringLiteral("/Outbox")).removeRecursively();
}
} // namespace PrivateTempFiles
