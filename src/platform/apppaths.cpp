#include "platform/apppaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
constexpr QFileDevice::Permissions kOwnerFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString folder(const QString& path)
{
    AppPaths::ensurePrivateFolder(path);
    return path;
}
} // namespace

QString AppPaths::rootFolder()
{
    const QString home = qEnvironmentVariable("QUILLORY_HOME");
    if (!home.isEmpty())
        return QDir::cleanPath(QDir(home).absolutePath());
    QString location = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(location + QStringLiteral("/Quillory"));
}

bool AppPaths::ensurePrivateFolder(const QString& path)
{
    // Only folders made here become private: a folder the user chose keeps its permissions.
    if (QDir(path).exists())
        return true;
    const QString parent = QFileInfo(path).absolutePath();
    if (parent != path && !ensurePrivateFolder(parent))
        return false;
    return QDir().mkdir(path) && QFile::setPermissions(path, kOwnerFolder);
}

bool AppPaths::makeOwnerOnly(const QString& filePath)
{
    return QFile::setPermissions(filePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QString AppPaths::dataFolder()
{
    return folder(rootFolder());
}

QString AppPaths::documentsFolder()
{
    return folder(dataFolder() + QStringLiteral("/Documents"));
}

QString AppPaths::fontsFolder()
{
    return folder(documentsFolder() + QStringLiteral("/Fonts"));
}

QString AppPaths::tempFolder()
{
    return folder(dataFolder() + QStringLiteral("/tmp"));
}

QString AppPaths::cachesFolder()
{
    return folder(dataFolder() + QStringLiteral("/Caches"));
}

QString AppPaths::imageCacheFolder()
{
    return folder(cachesFolder() + QStringLiteral("/Images"));
}

QString AppPaths::userDefaultsFile()
{
    return dataFolder() + QStringLiteral("/UserDefaults.ini");
}

QString AppPaths::settingsFile()
{
    return dataFolder() + QStringLiteral("/Settings.ini");
}
