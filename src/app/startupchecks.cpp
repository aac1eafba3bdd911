#include "app/startupchecks.h"

#include "platform/apppaths.h"
#include "platform/datafolder.h"
#include "platform/instancelock.h"
#include "platform/localizer.h"
#include "store/persistentstorage.h"
#include "ui/appurls.h"

#include <QDir>
#include <QMessageBox>

#include <cstdio>

namespace {
QString problemText(const DataFolderFault& fault)
{
    switch (fault.problem) {
    case DataFolderProblem::NotAFolder:
        return localized(QStringLiteral("datafoldernotafolder"));
    case DataFolderProblem::CannotCreate:
        return localized(QStringLiteral("datafoldercannotcreate"));
    case DataFolderProblem::NotWritable:
        if (!fault.reason.isEmpty()) // "No space left on device" tells the user what to do
            return localized(QStringLiteral("datafoldernotwritablereason")).arg(fault.reason);
        return localized(QStringLiteral("datafoldernotwritable"));
    }
    return {};
}

void reportInBoxAndConsole(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Quillory"), message, QMessageBox::Ok);
    box.exec();
}

QString displayPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}
} // namespace

namespace StartupChecks {
bool checkDataFolder(const QString& path, const Reporter& report)
{
    const std::optional<DataFolderFault> fault = DataFolder::fault(path);
    if (!fault) {
        DataFolder::warnIfShared(path);
        return true;
    }
    report(
        localized(QStringLiteral("datafoldererror")).arg(displayPath(path), problemText(*fault)));
    return false;
}

bool lockDataFolder(InstanceLock& lock, const QString& path, const Reporter& report)
{
    if (lock.tryLock())
        return true;
    report(localized(QStringLiteral("alreadyrunning")).arg(displayPath(path)));
    return false;
}

bool run()
{
    const QString folder = AppPaths::rootFolder();
    if (!checkDataFolder(folder, reportInBoxAndConsole))
        return false;
    static InstanceLock lock(folder); // held for the life of the process
    if (!lockDataFolder(lock, folder, reportInBoxAndConsole))
        return false;
    (void)PersistentStorage::shared().context();
    return true;
}

void presentDamagedStoreNotice()
{
    const std::optional<QString> copy = PersistentStorage::shared().takeDamagedCopy();
    if (!copy)
        return;
    AppUrls::shared().showSimpleAlert(localized(QStringLiteral("storedamagedtitle")),
        localized(QStringLiteral("storedamagedmsg")).arg(displayPath(*copy)));
}
} // namespace StartupChecks
