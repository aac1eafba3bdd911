#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

Status AtomicFile::write(const QString& path, const QByteArray& data)
{
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        return Status::failure(QStringLiteral("%1 is a folder.").arg(target.fileName()));
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        return Status::failure(temporary.errorString());
    if (temporary.write(data) != data.size() || !temporary.flush())
        return Status::failure(temporary.errorString());
    temporary.close();
    const Status moved = moveOver(temporary.fileName(), path);
    if (moved)
        temporary.setAutoRemove(false); // it is the target now
    return moved;
}

Status AtomicFile::moveOver(const QString& source, const QString& path)
{
    // rename() replaces the last component itself: a link there is replaced, not followed.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(path).constData())
        != 0)
        return Status::failure(QString::fromLocal8Bit(std::strerror(errno)));
    return Done {};
}
