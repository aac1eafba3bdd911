/*
 * Exercises the data manager's drafts, templates and fonts against a real SQLite store file in the
 * test data folder, checking both the rows that survive and the exact log lines each failure
 * prints. Every test starts and ends with DataManager and GlobalVariableManager reset, and
 * reopen() resets the manager mid-test so later reads come from the same file again. Draft writes
 * go either through saveDraft and updateDraft on the test thread, or through
 * DataManager::DraftWrite on the JobQueue worker, whose report comes back to this thread and is
 * awaited with QTest::qWaitFor. Store failures are made with SQLite triggers that RAISE(ABORT), a
 * second connection holding the write lock, or a page cap. Spoiled store files are prepared by
 * parameterised cases that expect the old file kept aside and an empty store in its place.
 */
#include "model/globalvariablemanager.h"
#include "platform/apppaths.h"
#include "platform/jobqueue.h"
#include "store/datamanager.h"
#include "store/persistentstorage.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"
#include "support/workerstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <QTest>
#include <QVariant>

#include <gtest/gtest.h>
#include <initializer_list>

namespace {
// Builds a solid-colour ARGB32 image, 8 by 6 by default, so a test can check a stored preview's
// size and its top-left pixel after the PNG round trip.
QImage filledImage(QColor color, int width = 8, int height = 6)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

// Wraps a name in a one-element JSON array: layers("first") gives
// [{"type":"label","text":"first"}]. The name is appended as is, so callers pass names without
// quote marks. The result starts with '[', so readNames accepts it.
QByteArray layers(const char* name)
{
    return QByteArray(R"([{"type":"label","text":")") + name + R"("}])";
}

// Counts a table's rows on the store's own connection. It answers -1 when the query fails or
// yields no row, so a missing table can be told apart from an empty one.
qint64 rowCount(const QString& table)
{
    QSqlQuery query(PersistentStorage::shared().context());
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

// Runs one statement on the store's connection and fails the test with SQLite's error text if it
// is refused. Being an ASSERT in a void helper, it returns only from this helper, not from the
// calling test.
void runSql(const QString& statement)
{
    QSqlQuery query(PersistentStorage::shared().context());
    ASSERT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
}

// Creates a file under the documents folder, making any missing parent folders first. The QFile
// closes when it leaves scope, so the file is on disk before the helper returns, as the existence
// checks that follow it need.
void writeDocument(const QString& relativePath, const QByteArray& data = "{}")
{
    const QString path = AppPaths::documentsFolder() + QLatin1Char('/') + relativePath;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Sets the template selection that saveTemplate and templateExists read from the shared
// GlobalVariableManager. Either part may be left empty to build an incomplete selection.
void select(std::optional<QString> name, std::optional<int> number)
{
    GlobalVariableManager::shared().selectedTemplateName = std::move(name);
    GlobalVariableManager::shared().selectedTemplateNo = number;
}

// Stands in for the layer-list reader: any JSON array reads, anything else does not.
Expected<QStringList> readNames(const QByteArray& data)
{
    // Only the first byte is checked. Data that begins with '[' yields a one-item list holding the
    // whole text, so tests can compare the result with layers(...).
    if (!data.startsWith('['))
        return Expected<QStringList>::failure(QStringLiteral("The data isn’t a layer list."));
    return QStringList { QString::fromUtf8(data) };
}

// Fixture that gives each test a freshly reset manager and selection, plus helpers that write
// drafts on the worker thread and make preview bytes.
class DataManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Resetting in both SetUp and TearDown keeps a store or selection left by one test from
        // reaching the next, even when a test stops at a failed ASSERT.
        DataManager::resetForTests();
        GlobalVariableManager::resetForTests();
    }
    void TearDown() override
    {
        DataManager::resetForTests();
        GlobalVariableManager::resetForTests();
    }
    // Closes the store and opens the same file again, as the next launch would.
    static void reopen() { DataManager::resetForTests(); }

    using SaveResult = DataManager::DraftSaveResult;
    // Starts a draft write on the app's worker, as a save does; `answer` gets how it ended once
    // it is back on this thread, which is never before the call returns.
    static void startOnWorker(std::optional<ObjectID> updating,
        std::optional<QByteArray> png,
        Expected<QByteArray> json,
        bool transparent,
        std::optional<SaveResult>& answer)
    {
        // The DraftWrite is held by a shared pointer so that the worker lambda and the completion
        // lambda both keep it alive until report() has been read, whichever of them runs last.
        auto write = std::make_shared<DataManager::DraftWrite>(updating, transparent);
        // The completion copies write->report() into `answer` by reference, so the caller must
        // keep that optional alive until it has been set. Nothing is passed as the second
        // argument.
        JobQueue::shared().run<bool>(
            [write, png, json] {
                write->write(png, json);
                return true;
            },
            nullptr,
            [write, &answer](bool) { answer = write->report(); });
        // Checks the promise stated above: the answer must still be empty here, because the
        // completion may only run once the event loop turns on this thread.
        EXPECT_FALSE(answer.has_value());
    }
    // The same, waiting for the answer.
    static std::optional<SaveResult> writtenOnWorker(std::optional<ObjectID> updating,
        std::optional<QByteArray> png,
        Expected<QByteArray> json,
        bool transparent = false)
    {
        // Starts empty. If the worker never answers, an empty optional is returned, and it
        // compares unequal to every SaveResult, so the caller's check fails too.
        std::optional<SaveResult> answer;
        startOnWorker(std::move(updating), std::move(png), std::move(json), transparent, answer);
        // qWaitFor turns the event loop, for five seconds by default, so that the completion
        // queued back to this thread gets a chance to run.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
        return answer;
    }

    // Encodes a solid image with the manager's own preview encoder, so worker writes receive the
    // same bytes a real save would pass them.
    static std::optional<QByteArray> preview(QColor color, int width = 8, int height = 6)
    {
        return DataManager::draftPreviewData(filledImage(color, width, height));
    }

    // Bound once per test to the shared manager. Every call in the tests goes through it,
    // including the calls made after reopen().
    DataManager& data = DataManager::shared();
};

using DataManagerDeathTest = DataManagerTest;
} // namespace

// Saves two drafts, then checks after reopening: the order, the ids, the data, transparency and
// the PNG preview. fetchAllDrafts lists drafts in saving order, so index 0 is the first save.
TEST_F(DataManagerTest, DraftsLiveThroughSaveUpdateAndReopen)
{
    // The capture stays for the whole test, so the last check proves that no step printed
    // anything.
    LogCapture log;
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("first"), true));
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::blue, 3, 2), layers("second"), false));
    reopen();

    auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 2);
    // The second part of each pair is the row's ObjectID, and it must equal the objectID held in
    // the record itself.
    const ObjectID first = drafts[0].second;
    EXPECT_EQ(drafts[0].first.objectID, first);
    EXPECT_EQ(first.entityName(), QStringLiteral("Drafts"));
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("first")));
    EXPECT_TRUE(drafts[0].first.isBGTransparent);
    EXPECT_FALSE(drafts[1].first.isBGTransparent);
    ASSERT_TRUE(drafts[0].first.image.has_value());
    // The preview is stored as PNG bytes. Decoding them gives back the 8 by 6 red image saved
    // above.
    const QImage stored = QImage::fromData(*drafts[0].first.image, "PNG");
    EXPECT_EQ(stored.size(), QSize(8, 6));
    EXPECT_EQ(stored.pixelColor(0, 0), QColor(Qt::red));

    // One update replaces the image, the data and the transparency together. The 5 by 5 size
    // proves that the new image took the place of the old one.
    ASSERT_TRUE(data.updateDraft(first, filledImage(Qt::green, 5, 5), layers("changed"), false));
    reopen();
    drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 2);
    EXPECT_EQ(drafts[0].second, first); // updated in place, not added
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("changed")));
    EXPECT_FALSE(drafts[0].first.isBGTransparent);
    EXPECT_EQ(QImage::fromData(*drafts[0].first.image, "PNG").size(), QSize(5, 5));
    EXPECT_EQ(drafts[1].first.draftData, QString::fromUtf8(layers("second")));

    // With a reader, fetchDraft returns the record and the reader's result. readNames accepts the
    // changed data because it starts with '['.
    const auto [row, list] = data.fetchDraft<QStringList>(first, readNames);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->objectID, first);
    EXPECT_EQ(list, QStringList { QString::fromUtf8(layers("changed")) });

    // After the delete and a reopen, only the second draft is left, with its data untouched.
    ASSERT_TRUE(data.deleteDraft(first));
    reopen();
    drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("second")));
    // On failure, every captured line is printed so the stray message can be seen.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

// Touching the store creates it. The file must sit in the test data folder, deny read and write to
// group and others, and carry the schema version as SQLite's user_version.
TEST_F(DataManagerTest, StoreIsPrivateAndVersioned)
{
    (void)data.fetchAllDrafts();
    const QString path = PersistentStorage::shared().storePath();
    EXPECT_EQ(path, testDataFolder() + QStringLiteral("/Quillory.sqlite"));
    const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // Masks out the owner bits so that only the group and other permissions count, and these must
    // all be clear.
    EXPECT_EQ(QFileInfo(path).permissions() & others, 0);
    QSqlQuery query(PersistentStorage::shared().context());
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA user_version")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), PersistentStorage::kSchemaVersion);
}

// Ids must keep growing after the highest row is deleted and after the table is emptied, so an old
// ObjectID can never point at a newer draft.
TEST_F(DataManagerTest, DraftIdsAreNeverReused)
{
    for (const char* name : { "a", "b", "c" })
        ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers(name), false));
    // The last listed draft has the highest row, the one saved as c. Deleting it and reopening is
    // the case where SQLite's default choice of the largest row plus one would hand that number
    // out again.
    const ObjectID last = data.fetchAllDrafts().last().second;
    ASSERT_TRUE(data.deleteDraft(last));
    reopen();
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("d"), false));
    const ObjectID afterDelete = data.fetchAllDrafts().last().second;
    EXPECT_GT(afterDelete.row(), last.row());

    // Emptying the whole table is the other case where numbering could start over from the lowest
    // row.
    data.deleteAllDrafts();
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("e"), false));
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_GT(drafts[0].second.row(), afterDelete.row());

    // An id of a deleted draft never reaches the newer row.
    LogCapture log;
    // Without a reader, fetchDraft leaves its row empty and prints exactly one line.
    EXPECT_FALSE(data.fetchDraft(last).row.has_value());
    EXPECT_EQ(
        log.lines(), QStringList { QStringLiteral("Error: Draft not found with given objectID") });
}

// Each id is unusable in a different way: a row that does not exist, a row of the Fonts table, a
// default ObjectID, and an entity name holding SQL text. None of them may change the kept draft or
// the font row.
TEST_F(DataManagerTest, UnknownIdsPrintTheirLinesAndChangeNothing)
{
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("kept"), true));
    ASSERT_TRUE(data.saveFont(QStringLiteral("OpenSans"), QStringLiteral("Bold")));
    QSqlQuery fontRow(PersistentStorage::shared().context());
    // Reads the real id of the saved font, so that the case list can name an existing row of
    // another table.
    ASSERT_TRUE(fontRow.exec(QStringLiteral("SELECT id FROM Fonts")) && fontRow.next());
    const ObjectID fontID(QStringLiteral("Fonts"), fontRow.value(0).toLongLong());
    // finish() releases this statement before the manager runs its own queries on the same
    // connection.
    fontRow.finish();
    // Row 999 lies far past the single saved draft.
    const ObjectID gone(QStringLiteral("Drafts"), 999);
    const QString goneText = QStringLiteral(
        "Attempt to access an object not found in store: x-quillory://Quillory/Drafts/p999");

    struct Case
    {
        ObjectID id;
        QString deleteLine;
        QString updateLine; // empty: nothing is printed
    };
    // Delete and update report differently. A font's id gets its own line from delete but nothing
    // from update. A default ObjectID shows up with an empty entity and row 0.
    const Case cases[] = {
        { gone,
            QStringLiteral("Error fetching draft: ") + goneText,
            QStringLiteral("❌ Error updating draft: ") + goneText },
        { fontID, QStringLiteral("Error: Draft not found."), {} },
        { ObjectID(),
            QStringLiteral("Error fetching draft: Attempt to access an object not found "
                           "in store: x-quillory://Quillory//p0"),
            QStringLiteral(
                "❌ Error updating draft: Attempt to access an object not found in store: "
                "x-quillory://Quillory//p0") },
        { ObjectID(QStringLiteral("Drafts; DROP TABLE Drafts"), 1),
            QStringLiteral("Error fetching draft: Attempt to access an object not found in store: "
                           "x-quillory://Quillory/Drafts; DROP TABLE Drafts/p1"),
            QStringLiteral(
                "❌ Error updating draft: Attempt to access an object not found in store: "
                "x-quillory://Quillory/Drafts; DROP TABLE Drafts/p1") },
    };
    // The trace names the case by its URI, so a failure shows which id misbehaved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id.uriRepresentation().toStdString());
        LogCapture log;
        EXPECT_FALSE(data.deleteDraft(c.id));
        EXPECT_EQ(log.lines(), QStringList { c.deleteLine });
        log.clear();
        EXPECT_FALSE(data.updateDraft(c.id, filledImage(Qt::blue), layers("lost"), false));
        EXPECT_EQ(
            log.lines(), c.updateLine.isEmpty() ? QStringList() : QStringList { c.updateLine });
        log.clear();
        // Every case makes fetchDraft print the same not-found line and return neither a record
        // nor data.
        const DataManager::DraftFetch fetched = data.fetchDraft(c.id);
        EXPECT_FALSE(fetched.row.has_value());
        EXPECT_FALSE(fetched.draftData.has_value());
        EXPECT_EQ(log.lines(),
            QStringList { QStringLiteral("Error: Draft not found with given objectID") });
    }
    // After all cases there is still one draft, with its first data and transparency, and the
    // single font row.
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("kept")));
    EXPECT_TRUE(drafts[0].first.isBGTransparent);
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 1);
}

// Each input that cannot become a draft is refused before anything is written, and one line says
// which step failed.
TEST_F(DataManagerTest, DraftsThatCannotBeWrittenAddNothing)
{
    // The bytes in the middle do not form valid UTF-8, which is what the third case relies on.
    const QByteArray badUtf8("[\"caf\xC3\x28\"]");
    struct Case
    {
        QImage image;
        Expected<QByteArray> json;
        QString line;
    };
    // A null QImage, a failed Expected, and JSON bytes that are not UTF-8, each paired with the
    // line it must print.
    const Case cases[] = {
        { QImage(), layers("x"), QStringLiteral("Error: Unable to convert image to Data") },
        { filledImage(Qt::red),
            Expected<QByteArray>::failure(QStringLiteral("The layer list couldn’t be written.")),
            QStringLiteral("Error encoding draftData: The layer list couldn’t be written.") },
        { filledImage(Qt::red),
            badUtf8,
            QStringLiteral("Error: Unable to convert JSON data to String") },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(data.saveDraft(c.image, c.json, false));
        EXPECT_EQ(log.lines(), QStringList { c.line });
    }
    // None of the three attempts left a row behind.
    EXPECT_TRUE(data.fetchAllDrafts().isEmpty());
}

// An update that cannot be written leaves the record as it was. Unlike saveDraft, a null image or
// non-UTF-8 data makes updateDraft fail without printing anything, while a failed encoding still
// prints its line.
TEST_F(DataManagerTest, UpdatesThatCannotBeWrittenKeepTheOldValues)
{
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("old"), true));
    const ObjectID id = data.fetchAllDrafts().first().second;
    struct Case
    {
        QImage image;
        Expected<QByteArray> json;
        QStringList lines;
    };
    const Case cases[] = {
        { QImage(), layers("new"), {} },
        { filledImage(Qt::blue),
            Expected<QByteArray>::failure(QStringLiteral("The layer list couldn’t be written.")),
            { QStringLiteral("❌ Error updating draft: The layer list couldn’t be written.") } },
        { filledImage(Qt::blue), QByteArray("[\"\xFF\"]"), {} },
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(data.updateDraft(id, c.image, c.json, false));
        EXPECT_EQ(log.lines(), c.lines);
    }
    // The one record left, with its first data, its transparency and its red image, proves that no
    // case wrote part of its change.
    const Drafts kept = data.fetchAllDrafts().first().first;
    EXPECT_EQ(kept.draftData, QString::fromUtf8(layers("old")));
    EXPECT_TRUE(kept.isBGTransparent);
    EXPECT_EQ(QImage::fromData(*kept.image, "PNG").pixelColor(0, 0), QColor(Qt::red));
}

TEST_F(DataManagerTest, AFailedSaveAnswersFalseAndKeepsTheEarlierData)
{
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("earlier"), true));
    const ObjectID id = data.fetchAllDrafts().first().second;
    // The store itself refuses every change, as a full disk or a locked file would.
    runSql(QStringLiteral("CREATE TRIGGER refuseInsert BEFORE INSERT ON Drafts "
                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
    // Inserts and updates are both blocked, so saveDraft and updateDraft each run into the store's
    // refusal.
    runSql(QStringLiteral("CREATE TRIGGER refuseUpdate BEFORE UPDATE ON Drafts "
                          "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));

    LogCapture log;
    EXPECT_FALSE(data.saveDraft(filledImage(Qt::blue), layers("new"), false));
    EXPECT_FALSE(data.updateDraft(id, filledImage(Qt::blue), layers("new"), false));
    // Exactly one line per call, each starting with the store's abort message. Whatever follows
    // the comma is not compared.
    ASSERT_EQ(log.lines().size(), 2);
    for (const QString& line : log.lines())
        EXPECT_TRUE(line.startsWith(QStringLiteral("Unresolved error database or disk is full, ")))
            << line.toStdString();

    // Reopening shows that the refused writes left nothing behind in the file.
    reopen();
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("earlier")));
    EXPECT_TRUE(drafts[0].first.isBGTransparent);
}

// Drafts written through DraftWrite on the worker are listed once their answer is back, with the
// preview bytes stored exactly as they were given.
TEST_F(DataManagerTest, WorkerWritesAreListedOnceTheyAnswer)
{
    LogCapture log;
    const std::optional<QByteArray> red = preview(Qt::red);
    // With no id to update, the write adds a new draft.
    EXPECT_EQ(writtenOnWorker(std::nullopt, red, layers("first"), true), SaveResult::Saved);
    auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    const ObjectID id = drafts[0].second;
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("first")));
    // Comparing the raw bytes, not the decoded image, shows the worker stores the preview exactly
    // as it receives it.
    EXPECT_EQ(drafts[0].first.image, red);
    EXPECT_TRUE(drafts[0].first.isBGTransparent);

    const std::optional<QByteArray> green = preview(Qt::green, 5, 5);
    // Passing the id makes this write an update. transparent defaults to false, and the check
    // below relies on that.
    EXPECT_EQ(writtenOnWorker(id, green, layers("changed")), SaveResult::Saved);
    reopen();
    drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].second, id); // updated in place, not added
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("changed")));
    EXPECT_EQ(drafts[0].first.image, green);
    EXPECT_FALSE(drafts[0].first.isBGTransparent);
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
}

// A write of the worker that cannot be made answers that it failed, prints what the synchronous
// one prints, and leaves the store as it was.
TEST_F(DataManagerTest, WorkerWritesThatFailAnswerFailedAndChangeNothing)
{
    // The kept draft and the font row are the state every failing case must leave as it found it.
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("kept"), true));
    const ObjectID kept = data.fetchAllDrafts().first().second;
    ASSERT_TRUE(data.saveFont(QStringLiteral("OpenSans"), QStringLiteral("Bold")));
    using Write = std::function<std::optional<SaveResult>()>;
    const auto newDraft = [](std::optional<QByteArray> png, Expected<QByteArray> json) -> Write {
        return [png, json] {
            return writtenOnWorker(std::nullopt, png, json);
        };
    };
    // Every update carries layers("lost"), data that must never be found in the store afterwards.
    const auto update = [](ObjectID id, std::optional<QByteArray> png) -> Write {
        return [id, png] {
            return writtenOnWorker(id, png, layers("lost"));
        };
    };
    const Expected<QByteArray> unwritable =
        Expected<QByteArray>::failure(QStringLiteral("The layer list couldn’t be written."));
    struct Case
    {
        const char* name;
        Write write;
        QString line; // how the one line printed begins; empty: nothing is printed
        // Marks the cases that need the store to refuse writes. They come last in the list because
        // the triggers stay once they are made.
        bool storeRefuses = false;
    };
    // Two updates fail without a line: one aimed at row 1 of Fonts, and one that carries no
    // preview for an existing draft.
    const Case cases[] = {
        { "no preview",
            newDraft(std::nullopt, layers("x")),
            QStringLiteral("Error: Unable to convert image to Data") },
        { "unwritable layers",
            newDraft(preview(Qt::blue), unwritable),
            QStringLiteral("Error encoding draftData: The layer list couldn’t be written.") },
        { "layers not UTF-8",
            newDraft(preview(Qt::blue), QByteArray("[\"caf\xC3\x28\"]")),
            QStringLiteral("Error: Unable to convert JSON data to String") },
        { "a draft that is gone",
            update(ObjectID(QStringLiteral("Drafts"), 999), preview(Qt::blue)),
            QStringLiteral("❌ Error updating draft: Attempt to access an object not found in "
                           "store: x-quillory://Quillory/Drafts/p999") },
        { "a font's id", update(ObjectID(QStringLiteral("Fonts"), 1), preview(Qt::blue)), {} },
        { "an update without preview", update(kept, std::nullopt), {} },
        { "the store refuses a new draft",
            newDraft(preview(Qt::blue), layers("new")),
            QStringLiteral("Unresolved error database or disk is full, "),
            true },
        { "the store refuses an update",
            update(kept, preview(Qt::blue)),
            QStringLiteral("Unresolved error database or disk is full, "),
            true },
    };
    // Ensures the triggers are created only once. A second CREATE TRIGGER with the same name would
    // be refused by SQLite.
    bool refusing = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.storeRefuses && !refusing) {
            // As a full disk or a locked file would.
            runSql(QStringLiteral("CREATE TRIGGER refuseInsert BEFORE INSERT ON Drafts "
                                  "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
            runSql(QStringLiteral("CREATE TRIGGER refuseUpdate BEFORE UPDATE ON Drafts "
                                  "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END"));
            refusing = true;
        }
        LogCapture log;
        // Even when a trigger raises the disk-full message, the answer here must be Failed, not
        // DiskFull.
        EXPECT_EQ(c.write(), SaveResult::Failed);
        if (c.line.isEmpty()) {
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join('\n').toStdString();
        } else {
            // Only the start of the line is compared, since the store's refusal goes on after the
            // comma.
            ASSERT_EQ(log.lines().size(), 1);
            EXPECT_TRUE(log.lines().first().startsWith(c.line))
                << log.lines().first().toStdString();
        }
    }
    // After every case and a reopen, the store still holds only the kept draft with its red
    // preview.
    reopen();
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("kept")));
    EXPECT_TRUE(drafts[0].first.isBGTransparent);
    EXPECT_EQ(QImage::fromData(*drafts[0].first.image, "PNG").pixelColor(0, 0), QColor(Qt::red));
}

// The store cannot grow (SQLite's own limit, as a full disk stops it): the save says the disk is
// full, prints the store's reason, and the store keeps what it had.
TEST_F(DataManagerTest, AWorkerWriteThatFindsTheStoreFullSaysSo)
{
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("kept"), false));
    // The cap is set after the first save, so the kept draft is already in the file before the
    // store stops growing.
    limitWorkerStorePages(1);

    LogCapture log;
    const QByteArray large(200'000, 'a'); // more than the pages the store has
    // Here the answer must be DiskFull, unlike the trigger cases, which answer Failed although
    // they print the same message.
    EXPECT_EQ(writtenOnWorker(std::nullopt, preview(Qt::blue), layers(large.constData())),
        SaveResult::DiskFull);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(
        QStringLiteral("Unresolved error database or disk is full, ")))
        << log.lines().first().toStdString();
    // The oversized draft was not added, and the earlier one is unchanged.
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("kept")));
}

// Another connection holds the write lock, or commits, just as the worker updates a draft: the
// update waits for it as long as the busy time-out allows, instead of being refused at once
// between its read and its write, and then goes through; the other's write is kept too.
TEST_F(DataManagerTest, AWorkerUpdateWaitsForAnotherConnectionsWrite)
{
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("first"), false));
    const ObjectID id = data.fetchAllDrafts().first().second;
    // The second connection, under its own name, opens the same file apart from the manager's
    // connection.
    const QString path = PersistentStorage::shared().storePath();
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "contender");
        other.setDatabaseName(path);
        ASSERT_TRUE(other.open());
        QSqlQuery holding(other);
        // BEGIN IMMEDIATE takes SQLite's write lock at once, and the insert gives the other
        // connection a change of its own to commit.
        ASSERT_TRUE(holding.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(holding.exec(
            QStringLiteral("INSERT INTO Fonts (familyName, style) VALUES ('Lato', 'Bold')")));

        LogCapture log;
        std::optional<SaveResult> answer;
        // Starts the worker's update while the lock is held.
        startOnWorker(id, preview(Qt::green), layers("changed"), true, answer);
        // Refused at once, the update would have answered by now.
        EXPECT_FALSE(QTest::qWaitFor([&] { return answer.has_value(); }, 500))
            << log.lines().join('\n').toStdString();
        // Committing releases the lock. The worker's update must then finish within qWaitFor's
        // default wait and answer Saved.
        ASSERT_TRUE(holding.exec(QStringLiteral("COMMIT")));
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, SaveResult::Saved) << log.lines().join('\n').toStdString();
        // The statement and the connection are closed while the QSqlDatabase object still exists,
        // and the block then ends before removeDatabase runs, so no copy of the connection is left
        // in use.
        holding.finish();
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("contender"));
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    EXPECT_EQ(drafts[0].first.draftData, QString::fromUtf8(layers("changed")));
    EXPECT_TRUE(drafts[0].first.isBGTransparent);
    // The other connection's committed font row is there too, so the update did not undo it.
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 1);
}

// fetchDraft must say which step failed when it reads a draft whose stored data its reader or the
// manager cannot turn back into a result.
TEST_F(DataManagerTest, FetchDraftReportsWhatItCannotRead)
{
    LogCapture log;
    EXPECT_TRUE(data.fetchAllDrafts().isEmpty());
    EXPECT_TRUE(log.lines().isEmpty()); // an empty store is not an error

    // Valid JSON, but an object, so readNames refuses it for not starting with '['.
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), QByteArray("{\"not\":\"a list\"}"), false));
    // A row inserted directly with NULL data and a NULL image.
    runSql(QStringLiteral("INSERT INTO Drafts (draftData, image, isBGTransparent) "
                          "VALUES (NULL, NULL, 0)"));
    const auto drafts = data.fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 2);

    // When the reader fails, the record is dropped too: both parts are empty, and the reader's
    // message is printed after the fetch prefix.
    const auto [row, list] = data.fetchDraft<QStringList>(drafts[0].second, readNames);
    EXPECT_FALSE(row.has_value());
    EXPECT_FALSE(list.has_value());
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Error fetching draft by ID: The data isn’t a layer list.") });

    log.clear();
    // With NULL data, the record still comes back, the list does not, and only the conversion line
    // is printed.
    const auto [emptyRow, noList] = data.fetchDraft<QStringList>(drafts[1].second, readNames);
    ASSERT_TRUE(emptyRow.has_value());
    EXPECT_EQ(emptyRow->objectID, drafts[1].second);
    EXPECT_FALSE(noList.has_value());
    EXPECT_EQ(
        log.lines(), QStringList { QStringLiteral("Error: Unable to convert string to data") });
}

// templateExists and saveTemplate both refuse a selection that is incomplete or that the record or
// a folder name could not hold.
TEST_F(DataManagerTest, TemplatesNeedACompleteSelection)
{
    struct Case
    {
        std::optional<QString> name;
        std::optional<int> number;
    };
    // Each case lacks a part, or has a part that cannot be kept: a number outside -32768 to 32767,
    // or a name that is empty, '..', or holds a slash.
    const Case cases[] = {
        { std::nullopt, std::nullopt },
        { QStringLiteral("Gaming"), std::nullopt },
        { std::nullopt, 3 },
        { QStringLiteral("Gaming"), 32768 }, // beyond the 16-bit number of the record
        { QStringLiteral("Gaming"), -32769 },
        { QStringLiteral(".."), 3 },
        { QStringLiteral("a/b"), 3 },
        { QString(), 3 },
    };
    for (const Case& c : cases) {
        select(c.name, c.number);
        LogCapture log;
        EXPECT_FALSE(data.templateExists());
        EXPECT_FALSE(data.saveTemplate());
        // Both calls print, in this order: templateExists's line with its mark first, then
        // saveTemplate's line without one.
        EXPECT_EQ(log.lines(),
            (QStringList { QStringLiteral("❌ Error: Missing template information"),
                QStringLiteral("Error: Missing template information") }));
    }
    EXPECT_EQ(rowCount(QStringLiteral("Templates")), 0);
}

// Names holding quote marks and SQL text must be stored and matched as plain text. A recorded
// template counts only when its design file also exists.
TEST_F(DataManagerTest, TemplateLookupsMatchExactlyAndNeedTheDesignFile)
{
    const QString names[] = {
        QStringLiteral("Gaming"),
        QStringLiteral("O'Brien \"quoted\""),
        QStringLiteral("x' OR '1'='1"),
        QStringLiteral("Robert'); DROP TABLE Templates;--"),
        QStringLiteral("Café ☕"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        select(name, 7);
        EXPECT_FALSE(data.templateExists());
        EXPECT_TRUE(data.saveTemplate());
        // Recorded, but the design file is not there: it must be downloaded again.
        EXPECT_FALSE(data.templateExists());
        // The design file sits at jsons/Thumbnails/<name>/<number>.json under the documents
        // folder. Gaming with 7 gives jsons/Thumbnails/Gaming/7.json.
        writeDocument(QStringLiteral("jsons/Thumbnails/") + name + QStringLiteral("/7.json"));
        EXPECT_TRUE(data.templateExists());
        // The same name with another number has no record, so it does not count.
        select(name, 8);
        EXPECT_FALSE(data.templateExists());
    }
    // Lookups are case-sensitive: gaming does not match Gaming.
    select(QStringLiteral("gaming"), 7);
    EXPECT_FALSE(data.templateExists());
    // x has a design file but no record. The name x' OR '1'='1 saved above was kept whole, so it
    // does not make x count.
    select(QStringLiteral("x"), 7);
    writeDocument(QStringLiteral("jsons/Thumbnails/x/7.json"));
    EXPECT_FALSE(data.templateExists()); // the quoted names above matched nothing but themselves

    select(QStringLiteral("Gaming"), 7);
    // Saving a template that is already recorded adds another row: five names plus this one make
    // six.
    EXPECT_TRUE(data.saveTemplate()); // a second record of the same template
    EXPECT_EQ(rowCount(QStringLiteral("Templates")), 6);
    EXPECT_TRUE(data.templateExists());

    // Clearing the records makes even a template whose file exists stop counting.
    data.deleteAllTemplates();
    EXPECT_EQ(rowCount(QStringLiteral("Templates")), 0);
    EXPECT_FALSE(data.templateExists());
}

// The limits -32768 and 32767, and zero, all round trip through both the record and the file name.
TEST_F(DataManagerTest, TemplateNumbersUseTheWholeSixteenBitRange)
{
    for (const int number : { -32768, 0, 32767 }) {
        select(QStringLiteral("Edge"), number);
        writeDocument(QStringLiteral("jsons/Thumbnails/Edge/%1.json").arg(number));
        ASSERT_TRUE(data.saveTemplate());
        EXPECT_TRUE(data.templateExists()) << number;
    }
}

TEST_F(DataManagerTest, ATemplateWhoseDesignFileIsUnusableIsNotRecorded)
{
    select(QStringLiteral("Travel"), 2);
    ASSERT_TRUE(data.saveTemplate());
    // A folder where the file should be, and a link that leads out of the documents folder.
    ASSERT_TRUE(QDir().mkpath(AppPaths::documentsFolder() + "/jsons/Thumbnails/Travel/2.json"));
    EXPECT_FALSE(data.templateExists());

    select(QStringLiteral("Linked"), 2);
    ASSERT_TRUE(data.saveTemplate());
    const QString outside = testDataFolder() + QStringLiteral("/outside");
    ASSERT_TRUE(QDir().mkpath(outside));
    // The file outside is real, so only the link decides the outcome.
    QFile(outside + QStringLiteral("/2.json")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QDir().mkpath(AppPaths::documentsFolder() + QStringLiteral("/jsons/Thumbnails")));
    // Thumbnails/Linked leads to a folder outside the documents folder that does hold 2.json, yet
    // templateExists must still answer false.
    ASSERT_TRUE(QFile::link(outside, AppPaths::documentsFolder() + "/jsons/Thumbnails/Linked"));
    EXPECT_FALSE(data.templateExists());
}

// Fonts count only when both family and style match a record exactly and the font file exists.
TEST_F(DataManagerTest, FontLookupsMatchFamilyAndStyleExactly)
{
    const std::pair<QString, QString> fonts[] = {
        { QStringLiteral("OpenSans"), QStringLiteral("Bold Italic") },
        { QStringLiteral("O'Neil\"Sans"), QStringLiteral("x' OR '1'='1") },
        { QStringLiteral("Mono'); DELETE FROM Fonts;--"), QStringLiteral("Regular") },
    };
    for (const auto& [family, style] : fonts) {
        ASSERT_TRUE(data.saveFont(family, style));
        EXPECT_FALSE(data.fontExists(family, style)); // no font file yet
        // The font file is named <family>-<style>.ttf in the Fonts folder, so a family F with
        // style S gives Fonts/F-S.ttf.
        writeDocument(QStringLiteral("Fonts/") + family + '-' + style + ".ttf", "font");
        EXPECT_TRUE(data.fontExists(family, style));
    }
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 3);

    // Each pair differs from a saved one by case, spacing or a trailing space, or pairs a saved
    // family with another style.
    const std::pair<QString, QString> others[] = {
        { QStringLiteral("opensans"), QStringLiteral("Bold Italic") },
        { QStringLiteral("OpenSans"), QStringLiteral("BoldItalic") },
        { QStringLiteral("Open Sans"), QStringLiteral("Bold Italic") },
        { QStringLiteral("OpenSans"), QStringLiteral("Bold Italic ") },
        { QStringLiteral("O'Neil\"Sans"), QStringLiteral("x") },
    };
    for (const auto& [family, style] : others) {
        // A file is written for each pair, so only the missing record can make them fail.
        writeDocument(QStringLiteral("Fonts/") + family + '-' + style + ".ttf", "font");
        EXPECT_FALSE(data.fontExists(family, style))
            << family.toStdString() << "/" << style.toStdString();
    }

    // Clearing the font records empties the Fonts table, and a font whose file is still on disk
    // stops counting.
    data.deleteAllFonts();
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 0);
    EXPECT_FALSE(data.fontExists(QStringLiteral("OpenSans"), QStringLiteral("Bold Italic")));
}

// The names that a template's category may not have may not make a font's file name either.
TEST_F(DataManagerTest, FontNamesThatCannotBeAFileAreRefusedLikeTemplateNames)
{
    // The refused names: empty, dot names, path separators of either kind, a NUL character, and
    // control characters.
    const QString refused[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("/"),
        QStringLiteral("../../Evil"),
        QStringLiteral("a\\b"),
        QString(QChar(0)),
        QStringLiteral("Tab\there"),
        QStringLiteral("bell\a"),
    };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        // Each name is tried first as the family and then as the style.
        for (const auto& [family, style] : { std::pair { name, QStringLiteral("Bold") },
                 std::pair { QStringLiteral("OpenSans"), name } }) {
            LogCapture log;
            EXPECT_FALSE(data.saveFont(family, style));
            // A refused font prints the template line without its mark, and adds no row.
            EXPECT_EQ(
                log.lines(), QStringList { QStringLiteral("Error: Missing template information") });
        }
    }
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 0);
}

// A category whose design file could never be kept (a name too long for the file system, a
// folder that is a link) is not recorded as downloaded.
TEST_F(DataManagerTest, ACategoryThatCannotBeKeptIsNotRecorded)
{
    // 255 characters is accepted and 256 is refused, with length counted in UTF-8 bytes, as the
    // two-byte é case shows.
    const QString longest = QString(255, QLatin1Char('x'));
    const QString tooLong = QString(256, QLatin1Char('x'));
    const QString tooLongInBytes = QString(128, QChar(0xE9)); // 256 bytes in UTF-8
    ASSERT_TRUE(QDir().mkpath(testDataFolder() + QStringLiteral("/outside")));
    ASSERT_TRUE(QDir().mkpath(AppPaths::documentsFolder() + QStringLiteral("/jsons/Thumbnails")));
    // Linked leads to a real folder outside the documents folder, and Dangling leads to a path
    // that does not exist.
    ASSERT_TRUE(QFile::link(testDataFolder() + QStringLiteral("/outside"),
        AppPaths::documentsFolder() + QStringLiteral("/jsons/Thumbnails/Linked")));
    ASSERT_TRUE(QFile::link(testDataFolder() + QStringLiteral("/missing"),
        AppPaths::documentsFolder() + QStringLiteral("/jsons/Thumbnails/Dangling")));

    for (const QString& name :
        { tooLong, tooLongInBytes, QStringLiteral("Linked"), QStringLiteral("Dangling") }) {
        // Names are cut to 20 characters in the trace to keep the failure output short.
        SCOPED_TRACE(name.left(20).toStdString());
        select(name, 1);
        LogCapture log;
        EXPECT_FALSE(data.saveTemplate());
        EXPECT_EQ(log.lines(),
            QStringList { QStringLiteral(
                "Error saving template: The category cannot be kept in the documents folder.") });
    }
    EXPECT_EQ(rowCount(QStringLiteral("Templates")), 0);

    // 255 x's is exactly at the limit and is recorded, so the refusals above come from length and
    // links, not from long names in general.
    select(longest, 1);
    EXPECT_TRUE(data.saveTemplate());
    EXPECT_EQ(rowCount(QStringLiteral("Templates")), 1);
}

// Each batch delete empties its own table only and prints nothing.
TEST_F(DataManagerTest, BatchDeletesEmptyTheirTableOnly)
{
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("a"), false));
    const ObjectID draft = data.fetchAllDrafts().first().second;
    ASSERT_TRUE(data.saveFont(QStringLiteral("OpenSans"), QStringLiteral("Bold")));
    select(QStringLiteral("Gaming"), 1);
    ASSERT_TRUE(data.saveTemplate());

    LogCapture log;
    data.deleteAllTemplates();
    EXPECT_EQ(rowCount(QStringLiteral("Templates")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 1);
    data.deleteAllFonts();
    EXPECT_EQ(rowCount(QStringLiteral("Fonts")), 0);
    EXPECT_EQ(data.fetchAllDrafts().size(), 1);
    data.deleteAllDrafts();
    EXPECT_TRUE(data.fetchAllDrafts().isEmpty());
    EXPECT_TRUE(log.lines().isEmpty());

    // The deleted draft's id now fetches nothing and prints the not-found line.
    EXPECT_FALSE(data.fetchDraft(draft).row.has_value());
    EXPECT_EQ(
        log.lines(), QStringList { QStringLiteral("Error: Draft not found with given objectID") });
}

TEST_F(DataManagerTest, AFailedBatchDeletePrintsItsLine)
{
    // The trigger blocks only deletes on Drafts, so the save below still works and the batch
    // delete is what fails.
    runSql(QStringLiteral("CREATE TRIGGER keepDrafts BEFORE DELETE ON Drafts "
                          "BEGIN SELECT RAISE(ABORT, 'drafts are locked'); END"));
    ASSERT_TRUE(data.saveDraft(filledImage(Qt::red), layers("a"), false));
    LogCapture log;
    data.deleteAllDrafts();
    // The line carries the store's own reason, and the draft stays.
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Error deleting all drafts: drafts are locked") });
    EXPECT_EQ(data.fetchAllDrafts().size(), 1);
}

// A named way of spoiling the store file. prepare receives the store path and runs before the
// store is opened.
struct UnreadableStore
{
    const char* name;
    std::function<void(const QString& path)> prepare;
};

// Changes the store of the data folder as something other than the app might have, then
// closes it.
void alterStore(std::initializer_list<const char*> statements)
{
    // The reset makes the next runSql open the store again, so the statements change a store that
    // already has the app's tables. The second reset closes it, so the test opens it afresh.
    PersistentStorage::resetForTests();
    for (const char* statement : statements)
        runSql(QString::fromLatin1(statement));
    PersistentStorage::resetForTests();
}

// Runs each spoiling case with the usual resets around it.
class UnreadableStoreTest : public DataManagerTest,
                            public ::testing::WithParamInterface<UnreadableStore>
{ };

// A store that was there before is never lost and never stops the app: it is kept beside the
// new store under a dated name, and the app goes on with an empty store.
TEST_P(UnreadableStoreTest, IsKeptAsideAndAFreshStoreTakesItsPlace)
{
    const QString path = testDataFolder() + QStringLiteral("/Quillory.sqlite");
    // Spoils the file at the store path before anything opens it.
    GetParam().prepare(path);
    // Closes the store, so that the next access opens the prepared file.
    PersistentStorage::resetForTests();
    LogCapture log;
    // The first read must already find an empty store rather than fail.
    EXPECT_TRUE(data.fetchAllDrafts().isEmpty());
    QImage preview(1, 1, QImage::Format_ARGB32);
    preview.fill(Qt::red);
    // A save works on the fresh store, which shows it has all its tables.
    EXPECT_TRUE(data.saveDraft(preview, QByteArray("[]"), false));
    EXPECT_EQ(data.fetchAllDrafts().size(), 1);

    // takeDamagedCopy hands out the kept copy's path once, and the second call below gets nothing.
    const std::optional<QString> copy = PersistentStorage::shared().takeDamagedCopy();
    ASSERT_TRUE(copy.has_value());
    EXPECT_TRUE(QFileInfo(*copy).fileName().startsWith(QStringLiteral("Quillory-damaged-")));
    EXPECT_TRUE(QFileInfo::exists(*copy));
    EXPECT_FALSE(PersistentStorage::shared().takeDamagedCopy().has_value());
    // Exactly one line is printed. It starts with the store's path and ends with the copy's name.
    ASSERT_EQ(log.lines().size(), 1) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(log.lines().first().startsWith(QStringLiteral("The store ") + path));
    EXPECT_TRUE(log.lines().first().endsWith(QStringLiteral("it was kept as ") + *copy + '.'));
}

// Each case is named after its name field, so a failure names the way the store was spoiled.
INSTANTIATE_TEST_SUITE_P(DataManager,
    UnreadableStoreTest,
    ::testing::Values(UnreadableStore { "NotADatabase",
                          [](const QString& path) {
                              QFile file(path);
                              ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                              // 4096 bytes of one letter make a file SQLite cannot read as a
                              // database.
                              file.write(QByteArray(4096, 'x'));
                          } },
        UnreadableStore { "NewerSchema",
            [](const QString& path) {
                {
                    // A real SQLite file whose user_version, 99, the test expects to be newer than
                    // the app's schema.
                    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "newer");
                    database.setDatabaseName(path);
                    ASSERT_TRUE(database.open());
                    QSqlQuery(database).exec("PRAGMA user_version = 99");
                    database.close();
                }
                // Removed after the block ends, when no QSqlDatabase copy of the connection
                // remains.
                QSqlDatabase::removeDatabase("newer");
            } },
        UnreadableStore { "FolderInTheWay",
            [](const QString& path) {
                // A folder at the store's path, so no file can be opened there.
                QDir().mkpath(path);
            } },
        // Stores of the app's version whose tables are not the app's: every read would come
        // back empty and every save fail.
        UnreadableStore { "DraftsTableGone",
            [](const QString&) {
                alterStore({ "DROP TABLE Drafts" });
            } },
        UnreadableStore { "FontsTableGone",
            [](const QString&) {
                alterStore({ "DROP TABLE Fonts" });
            } },
        UnreadableStore { "DraftsColumnGone",
            [](const QString&) {
                // Dropping one column leaves the table in place, so the store has to be checked
                // down to its columns, not just its table names.
                alterStore({ "ALTER TABLE Drafts DROP COLUMN draftData" });
            } },
        UnreadableStore { "TemplatesTableOfAnotherShape",
            [](const QString&) {
                // Templates exists, but with a different set of columns.
                alterStore({ "DROP TABLE Templates",
                    "CREATE TABLE Templates (id INTEGER PRIMARY KEY, name TEXT)" });
            } }),
    [](const auto& info) { return std::string(info.param.name); });

// The kept copy holds exactly the bytes of the spoiled file.
TEST_F(UnreadableStoreTest, TheDamagedBytesAreKeptAsTheyWere)
{
    const QString path = testDataFolder() + QStringLiteral("/Quillory.sqlite");
    const QByteArray garbage(5000, '\x7f');
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(garbage);
    }
    // Closes the store, so that the read below opens the spoiled file.
    PersistentStorage::resetForTests();
    (void)data.fetchAllDrafts();
    const std::optional<QString> copy = PersistentStorage::shared().takeDamagedCopy();
    ASSERT_TRUE(copy.has_value());
    QFile kept(*copy);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), garbage);
}

// When no store can be made at all, the app stops with the unresolved-error line. The fixture is
// reused under a name ending in DeathTest, which GoogleTest runs before other tests.
TEST_F(DataManagerDeathTest, AStoreThatCannotBeMadeIsFatal)
{
    const QString path = testDataFolder() + QStringLiteral("/Quillory.sqlite");
    // A link into a folder that does not exist: nothing was there, and nothing can be made.
    QFile::link(testDataFolder() + QStringLiteral("/missing/store"), path);
    // QFileInfo::exists follows the link, so a link into a missing folder counts as absent.
    ASSERT_FALSE(QFileInfo::exists(path));
    PersistentStorage::resetForTests();
    // EXPECT_DEATH runs the call in a child process and expects it to die printing a line that
    // contains the prefix.
    EXPECT_DEATH((void)data.fetchAllDrafts(), "Unresolved error ");
}
