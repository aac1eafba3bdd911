#include "platform/privatetempfiles.h"

#include "platform/apppaths.h"
#include "platform/atomicfile.h"

#include <QDir>
#include <QUuid>

namespace {
QString outboxPath()
{
    return AppPaths::tempFolder() + QStringLiteral("/Outbox");
}
} // namespace

namespace PrivateTempFiles {
QString folder()
{
    const QString path = outboxPath();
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
    // The temporary file it renames is the owner's only from its creation.
    return AtomicFile::write(path, data);
}

void clear()
{
    QDir(outboxPath()).removeRecursively(); // never made just to be removed
}
} // namespace PrivateTempFiles
