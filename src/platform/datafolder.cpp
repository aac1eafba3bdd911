#include "platform/datafolder.h"

#include "platform/apppaths.h"
#include "platform/log.h"

#include <QFileInfo>
#include <QTemporaryFile>

namespace DataFolder {
std::optional<DataFolderFault> fault(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        return DataFolderFault { DataFolderProblem::NotAFolder, {} };
    if (!info.exists() && !AppPaths::ensurePrivateFolder(path))
        return DataFolderFault { DataFolderProblem::CannotCreate, {} };
    // Permissions alone do not tell (root, read-only mounts, full disks): try a real write,
    // and keep what the system said when it failed.
    QTemporaryFile probe(path + QStringLiteral("/.write-check-XXXXXX"));
    if (!probe.open() || probe.write("ok", 2) != 2 || !probe.flush())
        return DataFolderFault { DataFolderProblem::NotWritable, probe.errorString() };
    return std::nullopt;
}

std::optional<DataFolderProblem> problem(const QString& path)
{
    if (const std::optional<DataFolderFault> found = fault(path))
        return found->problem;
    return std::nullopt;
}

void warnIfShared(const QString& path)
{
    const QFileInfo info(path);
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::ReadOther;
    if (info.isDir() && (info.permissions() & others))
        logLine(
            QStringLiteral("Warning: the data folder %1 can be read by other users.").arg(path));
}

QString describe(DataFolderProblem problem)
{
    switch (problem) {
    case DataFolderProblem::NotAFolder:
        return QStringLiteral("a file has its name");
    case DataFolderProblem::CannotCreate:
        return QStringLiteral("it cannot be created");
    case DataFolderProblem::NotWritable:
        return QStringLiteral("nothing can be written into it");
    }
    return {};
}
} // namespace DataFolder
