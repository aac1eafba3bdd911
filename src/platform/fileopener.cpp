#include "platform/fileopener.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

FileOpener& FileOpener::shared()
{
    static auto* const instance = new DesktopFileOpener;
    return *instance;
}

bool DesktopFileOpener::openFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

bool DesktopFileOpener::showInFileManager(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const QString folder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
