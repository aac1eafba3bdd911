#include "platform/atomicfile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {
// A new file beside the target made exclusively (no link is followed) with mode 0666, which the
// system narrows by the umask, as for any file the user makes; QTemporaryFile would make 0600.
Status writeUserFile(const QString& path, const QByteArray& data)
{
    const QFileInfo target(path);
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = target.absolutePath() + QStringLiteral("/.") + target.fileName()
            + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
        QFile temporary(name);
        if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (QFileInfo(name).exists() || QFileInfo(name).isSymLink())
                continue; // taken: try another name
            return Status::failure(temporary.errorString());
        }
        const bool written = temporary.write(data) == data.size() && temporary.flush();
        const QString error = temporary.errorString();
        temporary.close();
        const Status moved = written ? AtomicFile::moveOver(name, path) : Status::failure(error);
        if (!moved)
            QFile::remove(name);
        return moved;
    }
    return Status::failure(
        QStringLiteral("No temporary name was free beside %1.").arg(target.fileName()));
}
} // namespace

Status AtomicFile::write(const QString& path, const QByteArray& data, Access access)
{
    const QFileInfo target(path);
    if (target.isDir() && !target.isSymLink())
        return Status::failure(QStringLiteral("%1 is a folder.").arg(target.fileName()));
    if (access == Access::UserDefault)
        return writeUserFile(path, data);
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

bool AtomicFile::isDiskFull(const QString& error)
{
    // The reasons come from the file's own error text, which Qt words for the system's error,
    // and from strerror() for the move.
    for (const int code : { ENOSPC, EDQUOT }) {
        if (error == qt_error_string(code) || error == QString::fromLocal8Bit(std::strerror(code)))
            return true;
    }
    return false;
}

Status AtomicFile::moveOver(const QString& source, const QString& path)
{
    // rename() replaces the last component itself: a link there is replaced, not followed.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(path).constData())
        != 0)
        return Status::failure(QString::fromLocal8Bit(std::strerror(errno)));
    return Done {};
}
