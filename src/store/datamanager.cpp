#include "store/datamanager.h"

#include "model/globalvariablemanager.h"
#include "platform/documentpaths.h"
#include "platform/fastpng.h"
#include "platform/utf8.h"
#include "store/fonts.h"
#include "store/persistentstorage.h"
#include "store/templates.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <limits>

namespace {
using Result = PersistentStorage::Result;

// A statement with its values bound in order; values never become part of the SQL text.
QSqlQuery prepared(const QSqlDatabase& database, const QString& sql, const QVariantList& values)
{
    QSqlQuery query(database);
    query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    return query;
}

Result exec(QSqlDatabase& database, const QString& sql, const QVariantList& values = {})
{
    QSqlQuery query = prepared(database, sql, values);
    if (!query.exec())
        return PersistentStorage::failure(query.lastError());
    return Done {};
}

Expected<qint64, PersistentStorage::Error> count(QSqlQuery& query)
{
    if (!query.exec() || !query.next())
        return Expected<qint64, PersistentStorage::Error>::failure(
            PersistentStorage::storeError(query.lastError()));
    return query.value(0).toLongLong();
}

enum class Lookup { Found, Missing, NotADraft };

struct DraftLookup
{
    Lookup lookup = Lookup::Missing;
    QString description; // why the row is missing
    Drafts row;
};

QString notInStore(const ObjectID& objectID)
{
    return QStringLiteral("Attempt to access an object not found in store: ")
        + objectID.uriRepresentation();
}

Drafts draftFrom(const QSqlQuery& query)
{
    Drafts draft;
    draft.objectID = ObjectID(Drafts::kEntityName, query.value(0).toLongLong());
    if (!query.isNull(1))
        draft.draftData = query.value(1).toString();
    if (!query.isNull(2))
        draft.image = query.value(2).toByteArray();
    draft.isBGTransparent = query.value(3).toBool();
    return draft;
}

// What a lookup reads of a draft row: its id only, or everything.
enum class Columns { Id, All };

// The live row behind an id. Ids of other entities are found in their own table, so that a
// font's id is told apart from a draft that is gone.
DraftLookup findDraft(
    const QSqlDatabase& database, const ObjectID& objectID, Columns columns = Columns::All)
{
    static const QStringList kEntities = {
        Drafts::kEntityName, Fonts::kEntityName, Templates::kEntityName
    };
    if (objectID.isNull() || !kEntities.contains(objectID.entityName()))
        return { Lookup::Missing, notInStore(objectID), {} };
    const bool isDraft = objectID.entityName() == Drafts::kEntityName;
    const bool whole = isDraft && columns == Columns::All;
    QSqlQuery query(database);
    // The table name comes from the list above, never from the caller.
    query.prepare(whole
            ? QStringLiteral(
                "SELECT id, draftData, image, isBGTransparent FROM Drafts WHERE id = ?")
            : QStringLiteral("SELECT id FROM %1 WHERE id = ?").arg(objectID.entityName()));
    query.addBindValue(objectID.row());
    if (!query.exec())
        return {
            Lookup::Missing, PersistentStorage::storeError(query.lastError()).description, {}
        };
    if (!query.next())
        return { Lookup::Missing, notInStore(objectID), {} };
    if (!isDraft)
        return { Lookup::NotADraft, {}, {} };
    return { Lookup::Found, {}, whole ? draftFrom(query) : Drafts {} };
}

DraftLookup findDraft(const ObjectID& objectID)
{
    return findDraft(PersistentStorage::shared().context(), objectID);
}

// Runs changes as one transaction, on the main thread's connection or on another thread's.
using Transaction = std::function<Result(const PersistentStorage::Changes&)>;

Result onMainConnection(const PersistentStorage::Changes& changes)
{
    return PersistentStorage::shared().transaction(changes);
}

// What a draft write came to: whether it was saved, why not, and the lines to print about it.
struct WriteOutcome
{
    bool saved = false;
    QStringList lines;
    bool diskFull = false;
};

WriteOutcome refused(const QString& line = {})
{
    return { false, line.isEmpty() ? QStringList() : QStringList { line } };
}

WriteOutcome written(const Result& result)
{
    if (!result) {
        WriteOutcome outcome = refused(PersistentStorage::unresolvedLine(result.error()));
        outcome.diskFull = result.error().diskFull;
        return outcome;
    }
    return { true, {} };
}

bool reported(const WriteOutcome& write)
{
    for (const QString& line : write.lines)
        logLine(line);
    return write.saved;
}

WriteOutcome insertDraft(const Transaction& transaction,
    const std::optional<QByteArray>& png,
    const Expected<QByteArray>& draftData,
    bool isBGTransparent)
{
    if (!png)
        return refused(QStringLiteral("Error: Unable to convert image to Data"));
    if (!draftData)
        return refused(QStringLiteral("Error encoding draftData: ") + draftData.error());
    const std::optional<QString> text = Utf8::decodeStrict(*draftData);
    if (!text)
        return refused(QStringLiteral("Error: Unable to convert JSON data to String"));
    return written(transaction([&](QSqlDatabase& database) {
        return exec(database,
            QStringLiteral(
                "INSERT INTO Drafts (image, isBGTransparent, draftData) VALUES (?, ?, ?)"),
            { *png, isBGTransparent, *text });
    }));
}

// Why an update cannot be written, in the order the checks are made; nothing when it can.
std::optional<WriteOutcome> updateRefusal(const DraftLookup& found,
    const std::optional<QByteArray>& png,
    const Expected<QByteArray>& draftData,
    const std::optional<QString>& text)
{
    if (found.lookup == Lookup::Missing)
        return refused(QStringLiteral("❌ Error updating draft: ") + found.description);
    if (found.lookup == Lookup::NotADraft || !png)
        return refused();
    if (!draftData)
        return refused(QStringLiteral("❌ Error updating draft: ") + draftData.error());
    if (!text)
        return refused();
    return std::nullopt;
}

// The row is looked up in the same transaction that changes it.
WriteOutcome changeDraft(const Transaction& transaction,
    const ObjectID& objectID,
    const std::optional<QByteArray>& png,
    const Expected<QByteArray>& draftData,
    bool isBGTransparent)
{
    std::optional<QString> text;
    if (png && draftData)
        text = Utf8::decodeStrict(*draftData);
    std::optional<WriteOutcome> refusal;
    const Result result = transaction([&](QSqlDatabase& database) -> Result {
        refusal = updateRefusal(findDraft(database, objectID, Columns::Id), png, draftData, text);
        if (refusal)
            return Result::failure({}); // nothing to write: the transaction is rolled back
        return exec(database,
            QStringLiteral(
                "UPDATE Drafts SET image = ?, isBGTransparent = ?, draftData = ? WHERE id = ?"),
            { *png, isBGTransparent, *text, objectID.row() });
    });
    return refusal ? *refusal : written(result);
}

void deleteAll(const QString& table, const QString& failureLine)
{
    const Result deleted = PersistentStorage::shared().transaction([&](QSqlDatabase& database) {
        return exec(database, QStringLiteral("DELETE FROM %1").arg(table));
    });
    if (!deleted)
        logLine(failureLine + deleted.error().description);
}
} // namespace

DataManager& DataManager::shared()
{
    static DataManager* const instance = new DataManager; // lives as long as the process
    return *instance;
}

void DataManager::resetForTests()
{
    PersistentStorage::resetForTests();
}

bool DataManager::templateExists() const
{
    return templateExists(GlobalVariableManager::shared().validSelection());
}

bool DataManager::templateExists(const std::optional<TemplateSelection>& selected) const
{
    if (!selected) {
        logLine(QStringLiteral("❌ Error: Missing template information"));
        return false;
    }
    QSqlQuery query = prepared(PersistentStorage::shared().context(),
        QStringLiteral("SELECT COUNT(*) FROM Templates WHERE templateName = ? AND templateNo = ?"),
        { selected->name, selected->number });
    const auto rows = count(query);
    if (!rows) {
        logLine(QStringLiteral("❌ Error checking template existence: ") + rows.error().description);
        return false;
    }
    if (*rows == 0)
        return false;
    const std::optional<QString> path =
        DocumentPaths::templateJSONPath(selected->name, selected->number);
    return path && DocumentPaths::isReadableDocument(*path);
}

bool DataManager::saveTemplate()
{
    return saveTemplate(GlobalVariableManager::shared().validSelection());
}

bool DataManager::saveTemplate(const std::optional<TemplateSelection>& selected)
{
    if (!selected) {
        logLine(QStringLiteral("Error: Missing template information"));
        return false;
    }
    // A record whose design file can never be kept would stand for a download that is not
    // there.
    if (!DocumentPaths::canStoreCategory(selected->name)) {
        logLine(QStringLiteral("Error saving template: The category cannot be kept in the "
                               "documents folder."));
        return false;
    }
    return PersistentStorage::shared().saveContext([&](QSqlDatabase& database) {
        return exec(database,
            QStringLiteral("INSERT INTO Templates (templateName, templateNo) VALUES (?, ?)"),
            { selected->name, selected->number });
    });
}

bool DataManager::fontExists(const QString& familyName, const QString& style) const
{
    QSqlQuery query = prepared(PersistentStorage::shared().context(),
        QStringLiteral("SELECT COUNT(*) FROM Fonts WHERE familyName = ? AND style = ?"),
        { familyName, style });
    const auto rows = count(query);
    if (!rows) {
        logLine(QStringLiteral("❌ Error checking font existence: ") + rows.error().description);
        return false;
    }
    if (*rows == 0)
        return false;
    const std::optional<QString> path =
        DocumentPaths::fontFilePath(DocumentPaths::fontFileName(familyName, style));
    return path && DocumentPaths::isReadableDocument(*path);
}

bool DataManager::saveFont(const QString& familyName, const QString& style)
{
    // Both names make the font's file name: a record of one that cannot be a file is refused
    // as an incomplete selection is.
    if (!DocumentPaths::isSafeName(familyName) || !DocumentPaths::isSafeName(style)) {
        logLine(QStringLiteral("Error: Missing template information"));
        return false;
    }
    return PersistentStorage::shared().saveContext([&](QSqlDatabase& database) {
        return exec(database,
            QStringLiteral("INSERT INTO Fonts (familyName, style) VALUES (?, ?)"),
            { familyName, style });
    });
}

std::optional<QByteArray> DataManager::draftPreviewData(const QImage& image)
{
    // Previews are written often and read rarely.
    return fastPng(image);
}

bool DataManager::saveDraft(
    const QImage& image, const Expected<QByteArray>& draftData, bool isBGTransparent)
{
    return saveDraft(draftPreviewData(image), draftData, isBGTransparent);
}

bool DataManager::saveDraft(const std::optional<QByteArray>& png,
    const Expected<QByteArray>& draftData,
    bool isBGTransparent)
{
    return reported(insertDraft(onMainConnection, png, draftData, isBGTransparent));
}

bool DataManager::updateDraft(const ObjectID& objectID,
    const QImage& image,
    const Expected<QByteArray>& draftData,
    bool isBGTransparent)
{
    return updateDraft(objectID, draftPreviewData(image), draftData, isBGTransparent);
}

bool DataManager::updateDraft(const ObjectID& objectID,
    const std::optional<QByteArray>& png,
    const Expected<QByteArray>& draftData,
    bool isBGTransparent)
{
    return reported(changeDraft(onMainConnection, objectID, png, draftData, isBGTransparent));
}

DataManager::DraftWrite::DraftWrite(std::optional<ObjectID> updating, bool isBGTransparent)
    : m_updating(std::move(updating))
    , m_isBGTransparent(isBGTransparent)
{
    // Opened, checked and brought up to date here, so that the worker only writes.
    const PersistentStorage::Location store = PersistentStorage::shared().location();
    m_storePath = store.path;
    m_storeOpening = store.opening;
}

void DataManager::DraftWrite::write(
    const std::optional<QByteArray>& previewData, const Expected<QByteArray>& draftData)
{
    const PersistentStorage::Location store { m_storePath, m_storeOpening };
    const Transaction onThisThread = [&store](const PersistentStorage::Changes& changes) {
        return PersistentStorage::shared().transactionOnThisThread(store, changes);
    };
    const WriteOutcome outcome = m_updating
        ? changeDraft(onThisThread, *m_updating, previewData, draftData, m_isBGTransparent)
        : insertDraft(onThisThread, previewData, draftData, m_isBGTransparent);
    m_lines = outcome.lines;
    m_result = outcome.saved ? DraftSaveResult::Saved
        : outcome.diskFull   ? DraftSaveResult::DiskFull
                             : DraftSaveResult::Failed;
}

DataManager::DraftSaveResult DataManager::DraftWrite::report() const
{
    for (const QString& line : m_lines)
        logLine(line);
    return m_result;
}

QList<std::pair<Drafts, ObjectID>> DataManager::fetchAllDrafts() const
{
    QSqlQuery query(PersistentStorage::shared().context());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral(
            "SELECT id, draftData, image, isBGTransparent FROM Drafts ORDER BY id"))) {
        logLine(QStringLiteral("Error fetching drafts: ")
            + PersistentStorage::storeError(query.lastError()).description);
        return {};
    }
    QList<std::pair<Drafts, ObjectID>> drafts;
    while (query.next()) {
        Drafts draft = draftFrom(query);
        const ObjectID id = draft.objectID;
        drafts.append({ std::move(draft), id });
    }
    return drafts;
}

DataManager::DraftFetch DataManager::fetchDraft(const ObjectID& objectID) const
{
    const DraftLookup found = findDraft(objectID);
    if (found.lookup != Lookup::Found) {
        logLine(QStringLiteral("Error: Draft not found with given objectID"));
        return {};
    }
    if (!found.row.draftData) {
        logLine(QStringLiteral("Error: Unable to convert string to data"));
        return { found.row, std::nullopt };
    }
    return { found.row, found.row.draftData->toUtf8() };
}

bool DataManager::deleteDraft(const ObjectID& objectID)
{
    const DraftLookup found = findDraft(objectID);
    if (found.lookup == Lookup::Missing) {
        logLine(QStringLiteral("Error fetching draft: ") + found.description);
        return false;
    }
    if (found.lookup == Lookup::NotADraft) {
        logLine(QStringLiteral("Error: Draft not found."));
        return false;
    }
    return PersistentStorage::shared().saveContext([&](QSqlDatabase& database) {
        return exec(
            database, QStringLiteral("DELETE FROM Drafts WHERE id = ?"), { objectID.row() });
    });
}

void DataManager::deleteAllTemplates()
{
    deleteAll(Templates::kEntityName, QStringLiteral("Error deleting all templates: "));
}

void DataManager::deleteAllFonts()
{
    deleteAll(Fonts::kEntityName, QStringLiteral("Error deleting all fonts: "));
}

void DataManager::deleteAllDrafts()
{
    deleteAll(Drafts::kEntityName, QStringLiteral("Error deleting all drafts: "));
}
