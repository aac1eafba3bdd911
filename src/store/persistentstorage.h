#pragma once

#include "platform/expected.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QThreadStorage>

#include <functional>
#include <optional>

// Owns the app's one SQLite store, "Quillory.sqlite" in the private data folder. The database
// is opened, checked, and its schema created or brought up to date, on first use. A store file
// that cannot be read, or whose tables are not the app's, is kept beside it under a dated name and
// a fresh store takes its place; only a store that cannot be made at all ends the process. Main
// thread only, except for transactionOnThisThread.
class PersistentStorage
{
public:
    // Raised whenever the layout of the tables changes; older stores are upgraded on open.
    static constexpr int kSchemaVersion = 1;
    static inline const QString kStoreFileName = QStringLiteral("Quillory.sqlite");

    // What went wrong in the store: a readable description and the details behind it.
    struct Error
    {
        QString description;
        QString userInfo;
        bool diskFull = false; // the store could not grow: the disk (or its quota) is full
    };
    using Result = Expected<Done, Error>;
    using Changes = std::function<Result(QSqlDatabase&)>;

    PersistentStorage(const PersistentStorage&) = delete;
    PersistentStorage& operator=(const PersistentStorage&) = delete;

    [[nodiscard]] static PersistentStorage& shared();
    // Tests only: closes the store; the next use opens the one of the current data folder.
    static void resetForTests();

    // The open connection, opened first when needed. The store follows the data folder, so a
    // test that points the data folder elsewhere gets the store kept there.
    [[nodiscard]] QSqlDatabase context();
    [[nodiscard]] QString storePath() const { return m_path; }
    // The store as the main thread has opened it, for a write from another thread: its file and
    // which opening of it this is.
    struct Location
    {
        QString path;
        int opening = 0;
    };
    // Opens the store first when needed. Main thread.
    [[nodiscard]] Location location();
    // Where an unreadable store was kept when it was replaced, once; then nothing.
    [[nodiscard]] std::optional<QString> takeDamagedCopy();

    // Runs `changes` as one transaction: all of it is written or, when a step or the commit
    // fails, none of it. Every transaction takes the write lock as it begins, waiting as long
    // as the busy time-out allows for another connection that holds it. Nothing is printed;
    // the caller says what failed.
    [[nodiscard]] Result transaction(const Changes& changes);
    // The same, printing "Unresolved error ..." when it fails. Answers whether it was saved.
    [[nodiscard]] bool saveContext(const Changes& changes);

    // Runs `changes` as one transaction over the calling thread's own connection to the store
    // at `location` (SQLite connections belong to the thread that opened them). The connection
    // is made on the thread's first write and kept while the thread lives, so the app's worker
    // opens it once; it is made again when the main thread has opened the store anew. For
    // writes too large to hold up the main thread; the connections wait for each other's locks.
    [[nodiscard]] Result transactionOnThisThread(const Location& location, const Changes& changes);
    // The line printed for a store that failed: "Unresolved error " and the details.
    [[nodiscard]] static QString unresolvedLine(const Error& error);

    [[nodiscard]] static Error storeError(const QSqlError& error);
    [[nodiscard]] static Result failure(const QSqlError& error);

private:
    PersistentStorage() = default;
    void open(const QString& path);
    [[nodiscard]] Result openAt(const QString& path);
    [[nodiscard]] Result checkIntegrity();
    // Every table and column the app uses is there: a store that lost one is handled as a
    // damaged store, not used until every read comes back empty and every write fails.
    [[nodiscard]] Result checkTables();
    void close();
    [[nodiscard]] Result prepareSchema();

    class ThreadConnection;

    QSqlDatabase m_database;
    QString m_path;
    int m_opening = 0;
    std::optional<QString> m_damagedCopy;
    QThreadStorage<ThreadConnection*> m_threadConnections;
};
