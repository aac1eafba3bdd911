#include "store/persistentstorage.h"

#include "platform/apppaths.h"
#include "platform/damagedfile.h"
#include "platform/log.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <utility>

namespace {
constexpr QLatin1String kConnectionName("Quillory");

// The statements that bring a store from one version to the next: the first entry makes an
// empty file a store of version 1. Entries are only ever appended.
QList<QStringList> migrations()
{
    return { {
        QStringLiteral("CREATE TABLE Drafts (id INTEGER PRIMARY KEY AUTOINCREMENT, draftData TEXT, "
                       "image BLOB, isBGTransparent INTEGER NOT NULL DEFAULT 0)"),
        QStringLiteral("CREATE TABLE Fonts (id INTEGER PRIMARY KEY AUTOINCREMENT, familyName TEXT, "
                       "style TEXT)"),
        QStringLiteral("CREATE TABLE Templates (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                       "templateName TEXT, templateNo INTEGER NOT NULL DEFAULT 0 "
                       "CHECK (templateNo BETWEEN -32768 AND 32767))"),
        QStringLiteral("CREATE INDEX FontsByName ON Fonts (familyName, style)"),
        QStringLiteral("CREATE INDEX TemplatesByName ON Templates (templateName, templateNo)"),
    } };
}

// The tables and columns the app reads and writes, as the migrations make them. A store that
// lacks one of them (a table dropped, a table of the same name made by something else) is not
// a store the app can use.
struct TableColumns
{
    QLatin1String table;
    QStringList columns;
};
QList<TableColumns> expectedTables()
{
    return {
        { QLatin1String("Drafts"),
            { QStringLiteral("id"),
                QStringLiteral("draftData"),
                QStringLiteral("image"),
                QStringLiteral("isBGTransparent") } },
        { QLatin1String("Fonts"),
            { QStringLiteral("id"), QStringLiteral("familyName"), QStringLiteral("style") } },
        { QLatin1String("Templates"),
            { QStringLiteral("id"),
                QStringLiteral("templateName"),
                QStringLiteral("templateNo") } },
    };
}

// How long a connection waits for another one's lock before the statement fails.
constexpr QLatin1String kWaitForLocks("QSQLITE_BUSY_TIMEOUT=5000");
// SQLite's SQLITE_FULL: "database or disk is full".
constexpr QLatin1String kStoreFullCode("13");

[[noreturn]] void unresolved(const PersistentStorage::Error& error)
{
    const QString line = PersistentStorage::unresolvedLine(error);
    logLine(line);
    qFatal("%s", qPrintable(line));
}

PersistentStorage::Result run(QSqlDatabase& database, const QString& statement)
{
    QSqlQuery query(database);
    if (!query.exec(statement))
        return PersistentStorage::failure(query.lastError());
    return Done {};
}

PersistentStorage::Result inTransaction(
    QSqlDatabase& database, const PersistentStorage::Changes& changes)
{
    // The write lock is taken as the transaction begins, where SQLite waits for another
    // connection's. A transaction that reads first holds a shared lock; if it then finds the
    // write lock taken, SQLite cannot wait for it without a deadlock and refuses at once.
    if (PersistentStorage::Result begun = run(database, QStringLiteral("BEGIN IMMEDIATE")); !begun)
        return begun;
    PersistentStorage::Result result = changes(database);
    if (result && !database.commit())
        result = PersistentStorage::failure(database.lastError());
    if (!result)
        database.rollback();
    return result;
}
} // namespace

PersistentStorage& PersistentStorage::shared()
{
    static PersistentStorage* const instance =
        new PersistentStorage; // lives as long as the process
    return *instance;
}

void PersistentStorage::resetForTests()
{
    shared().close();
}

PersistentStorage::Error PersistentStorage::storeError(const QSqlError& error)
{
    QString description = error.databaseText();
    if (description.isEmpty())
        description = error.driverText();
    if (description.isEmpty())
        description = QStringLiteral("Unknown store error");
    const QString userInfo = QStringLiteral("[\"code\": \"%1\", \"driver\": \"%2\"]")
                                 .arg(error.nativeErrorCode(), error.driverText());
    return { description, userInfo, error.nativeErrorCode() == kStoreFullCode };
}

PersistentStorage::Result PersistentStorage::failure(const QSqlError& error)
{
    return Result::failure(storeError(error));
}

QSqlDatabase PersistentStorage::context()
{
    const QString path = AppPaths::dataFolder() + QLatin1Char('/') + kStoreFileName;
    if (!m_database.isOpen() || path != m_path) {
        close();
        open(path);
    }
    return m_database;
}

void PersistentStorage::open(const QString& path)
{
    const bool existed = QFileInfo::exists(path);
    Result opened = openAt(path);
    if (!opened && existed) {
        // The user's earlier work may still be in it: keep the file and start a fresh store.
        close();
        const std::optional<QString> copy = keepDamagedCopy(
            path, { QStringLiteral("-journal"), QStringLiteral("-wal"), QStringLiteral("-shm") });
        if (copy) {
            logLine(QStringLiteral("The store %1 could not be read (%2); it was kept as %3.")
                        .arg(path, opened.error().description, *copy));
            m_damagedCopy = copy;
            opened = openAt(path);
        }
    }
    if (!opened)
        unresolved(opened.error());
}

PersistentStorage::Location PersistentStorage::location()
{
    (void)context();
    return { m_path, m_opening };
}

PersistentStorage::Result PersistentStorage::openAt(const QString& path)
{
    ++m_opening; // connections of other threads to an earlier opening are made again
    m_path = path;
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    m_database.setDatabaseName(path);
    m_database.setConnectOptions(kWaitForLocks);
    if (!m_database.open())
        return failure(m_database.lastError());
    // The drafts are the user's own work: nobody else on the machine may read them.
    AppPaths::makeOwnerOnly(path);
    if (Result readable = checkIntegrity(); !readable)
        return readable;
    if (Result prepared = prepareSchema(); !prepared)
        return prepared;
    return checkTables();
}

PersistentStorage::Result PersistentStorage::checkTables()
{
    for (const TableColumns& expected : expectedTables()) {
        QSqlQuery query(m_database);
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        query.addBindValue(QString(expected.table));
        if (!query.exec())
            return failure(query.lastError());
        QStringList columns;
        while (query.next())
            columns.append(query.value(0).toString());
        QStringList missing;
        for (const QString& column : expected.columns) {
            if (!columns.contains(column))
                missing.append(column);
        }
        if (!missing.isEmpty())
            return Result::failure({ QStringLiteral("The store's tables are not the app's"),
                QStringLiteral("[\"table\": \"%1\", \"missing\": \"%2\"]")
                    .arg(expected.table, missing.join(QStringLiteral(", "))) });
    }
    return Done {};
}

PersistentStorage::Result PersistentStorage::checkIntegrity()
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("PRAGMA quick_check")) || !query.next())
        return failure(query.lastError());
    const QString verdict = query.value(0).toString();
    if (verdict != QLatin1String("ok"))
        return Result::failure({ QStringLiteral("The store is damaged"), verdict });
    return Done {};
}

std::optional<QString> PersistentStorage::takeDamagedCopy()
{
    return std::exchange(m_damagedCopy, std::nullopt);
}

void PersistentStorage::close()
{
    if (!m_database.isValid())
        return;
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(kConnectionName);
    m_path.clear();
}

PersistentStorage::Result PersistentStorage::prepareSchema()
{
    QSqlQuery query(m_database);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failure(query.lastError());
    const int version = query.value(0).toInt();
    query.finish();
    Q_ASSERT(migrations().size() == kSchemaVersion);
    if (version > kSchemaVersion) {
        return Result::failure(
            { QStringLiteral("The store was written by a newer version of the app"),
                QStringLiteral("[\"storeVersion\": %1, \"appVersion\": %2]")
                    .arg(version)
                    .arg(kSchemaVersion) });
    }
    if (version == kSchemaVersion)
        return Done {};
    return transaction([version](QSqlDatabase& database) -> Result {
        const QList<QStringList> steps = migrations();
        for (int step = version; step < kSchemaVersion; ++step) {
            for (const QString& statement : steps.at(step)) {
                if (Result done = run(database, statement); !done)
                    return done;
            }
        }
        // A pragma takes no bound values; the number is our own constant.
        return run(database, QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    });
}

PersistentStorage::Result PersistentStorage::transaction(const Changes& changes)
{
    (void)context();
    return inTransaction(m_database, changes);
}

bool PersistentStorage::saveContext(const Changes& changes)
{
    const Result saved = transaction(changes);
    if (saved)
        return true;
    logLine(unresolvedLine(saved.error()));
    return false;
}

// A thread's own connection to one opening of the store.
class PersistentStorage::ThreadConnection
{
public:
    explicit ThreadConnection(const Location& location)
        : m_location(location)
        , m_name(QStringLiteral("%1-thread-%2")
                     .arg(kConnectionName)
                     .arg(reinterpret_cast<quintptr>(QThread::currentThreadId())))
    {
        m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        m_database.setDatabaseName(location.path);
        m_database.setConnectOptions(kWaitForLocks);
        m_opened = m_database.open();
    }
    ~ThreadConnection()
    {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    ThreadConnection(const ThreadConnection&) = delete;
    ThreadConnection& operator=(const ThreadConnection&) = delete;

    [[nodiscard]] bool serves(const Location& location) const
    {
        return m_opened && m_location.path == location.path
            && m_location.opening == location.opening;
    }
    [[nodiscard]] Result transaction(const Changes& changes)
    {
        if (!m_opened)
            return failure(m_database.lastError());
        return inTransaction(m_database, changes);
    }

private:
    Location m_location;
    QString m_name;
    QSqlDatabase m_database;
    bool m_opened = false;
};

PersistentStorage::Result PersistentStorage::transactionOnThisThread(
    const Location& location, const Changes& changes)
{
    ThreadConnection* connection = m_threadConnections.localData();
    if (!connection || !connection->serves(location)) {
        // The old connection closes first: the new one takes its name.
        m_threadConnections.setLocalData(nullptr);
        connection = new ThreadConnection(location);
        m_threadConnections.setLocalData(connection); // deleted when the thread ends
    }
    return connection->transaction(changes);
}

QString PersistentStorage::unresolvedLine(const Error& error)
{
    return QStringLiteral("Unresolved error ") + error.description + QStringLiteral(", ")
        + error.userInfo;
}
