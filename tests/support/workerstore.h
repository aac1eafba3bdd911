#pragma once

#include "platform/jobqueue.h"
#include "store/persistentstorage.h"

#include <QSqlQuery>
#include <QTest>

#include <gtest/gtest.h>
#include <optional>

// Limits the store on the connection of the app's worker, which writes the drafts, to `pages`
// pages (at least as many as it has): SQLite's own limit, which stops the store from growing as
// a full disk does. SQLite's default is 1'073'741'823. For suites that link the store.
inline void limitWorkerStorePages(int pages)
{
    const PersistentStorage::Location store = PersistentStorage::shared().location();
    std::optional<bool> limited;
    JobQueue::shared().run<bool>(
        [store, pages] {
            return PersistentStorage::shared()
                .transactionOnThisThread(store,
                    [pages](QSqlDatabase& database) -> PersistentStorage::Result {
                        QSqlQuery query(database);
                        if (!query.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages)))
                            return PersistentStorage::failure(query.lastError());
                        return Done {};
                    })
                .has_value();
        },
        nullptr,
        [&limited](bool done) { limited = done; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return limited.has_value(); }));
    ASSERT_TRUE(*limited);
}
