#include "settings/cachecleaner.h"

#include "platform/documentpaths.h"
#include "platform/log.h"
#include "services/commonfunctions.h"
#include "store/datamanager.h"
#include "store/drafts.h"
#include "store/fonts.h"
#include "store/persistentstorage.h"
#include "store/templates.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace {
bool tableHasRows(const QString& table)
{
    QSqlQuery query(PersistentStorage::shared().context());
    // The table names are our own constants, never outside input.
    if (!query.exec(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table)))
        return true; // cannot tell: do not claim it is empty
    return query.next();
}

bool entryRemains(const QString& folder)
{
    const std::optional<QString> documents = DocumentPaths::documentsFolder();
    if (!documents)
        return false; // no documents folder, so nothing of ours in it
    const QFileInfo entry(*documents + QLatin1Char('/') + folder);
    return entry.exists() || entry.isSymLink();
}
} // namespace

CacheCleaner::Steps CacheCleaner::storeSteps()
{
    Steps steps;
    steps.deleteRecords = [] {
        DataManager::shared().deleteAllTemplates();
        DataManager::shared().deleteAllFonts();
        DataManager::shared().deleteAllDrafts();
    };
    steps.deleteFolder = [](const QString& folder) {
        CommonFunctions::shared().deleteFolder(folder);
    };
    steps.recordsRemain = [] {
        return tableHasRows(Templates::kEntityName) || tableHasRows(Fonts::kEntityName)
            || tableHasRows(Drafts::kEntityName);
    };
    steps.folderRemains = entryRemains;
    return steps;
}

QStringList CacheCleaner::cacheFolders()
{
    return { QStringLiteral("Data"), QStringLiteral("Fonts"), QStringLiteral("jsons") };
}

CacheCleaner::CacheCleaner(Steps steps)
    : m_steps(std::move(steps))
{ }

bool CacheCleaner::clearCache() const
{
    m_steps.deleteRecords();
    const QStringList folders = cacheFolders();
    for (const QString& folder : folders)
        m_steps.deleteFolder(folder);

    bool cleared = !m_steps.recordsRemain();
    for (const QString& folder : folders)
        cleared = !m_steps.folderRemains(folder) && cleared;
    return cleared;
}
