/*
 * Tests the cache cleaner against the real documents folder and store, and against injected steps.
 * The fixture resets the data and global-variable singletons before and after each test, so
 * records from one test never reach the next. populate fills the store and the folders through
 * DataManager, then checks that each item is visible. The last test swaps in recording steps to
 * check the order of calls, and that any leftover makes clearCache return false while every step
 * still runs.
 */
#include "model/globalvariablemanager.h"
#include "platform/documentpaths.h"
#include "settings/cachecleaner.h"
#include "store/datamanager.h"
#include "support/logcapture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace {
class CacheCleanerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DataManager::resetForTests();
        GlobalVariableManager::resetForTests();
        documents = DocumentPaths::documentsFolder().value_or(QString());
        // Every helper path is built from this folder, so an empty value would make each path
        // start at the filesystem root; the test stops here instead.
        ASSERT_FALSE(documents.isEmpty());
    }
    void TearDown() override
    {
        DataManager::resetForTests();
        GlobalVariableManager::resetForTests();
    }

    void writeFile(const QString& relativePath, const QByteArray& data) const
    {
        const QString path = documents + QLatin1Char('/') + relativePath;
        // Creates every missing parent first, e.g. jsons/Thumbnails/Gaming for
        // jsons/Thumbnails/Gaming/3.json, since QFile::open creates no folders.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
    }

    [[nodiscard]] bool exists(const QString& relativePath) const
    {
        return QFileInfo::exists(documents + QLatin1Char('/') + relativePath);
    }

    // A downloaded template with its design file, a downloaded font with its file, a draft
    // and a saved export.
    void populate()
    {
        // The design file written below sits under jsons/Thumbnails at the same name and number,
        // Gaming and 3.
        GlobalVariableManager::shared().selectedTemplateName = QStringLiteral("Gaming");
        GlobalVariableManager::shared().selectedTemplateNo = 3;
        writeFile(QStringLiteral("jsons/Thumbnails/Gaming/3.json"), "{\"children\": []}");
        ASSERT_TRUE(DataManager::shared().saveTemplate());
        writeFile(QStringLiteral("Fonts/Inter-Bold.ttf"), "font bytes");
        ASSERT_TRUE(
            DataManager::shared().saveFont(QStringLiteral("Inter"), QStringLiteral("Bold")));
        QImage preview(4, 4, QImage::Format_ARGB32);
        preview.fill(Qt::red);
        ASSERT_TRUE(DataManager::shared().saveDraft(preview, QByteArray("[]"), false));
        writeFile(QStringLiteral("Data/cover.png"), "png bytes");

        // Each item is confirmed present before any test clears it, so these same checks turning
        // false later show the cleaner removed it.
        ASSERT_TRUE(DataManager::shared().templateExists());
        ASSERT_TRUE(
            DataManager::shared().fontExists(QStringLiteral("Inter"), QStringLiteral("Bold")));
        ASSERT_EQ(DataManager::shared().fetchAllDrafts().size(), 1);
        // storeSteps gives the steps that act on the real store; the clearing test expects this
        // check to turn false.
        ASSERT_TRUE(CacheCleaner::storeSteps().recordsRemain());
    }

    QString documents;
};

TEST_F(CacheCleanerTest, ClearsAPopulatedDataFolderAndStore)
{
    populate();
    // A file at the top of the documents folder, outside every cache folder, must survive the
    // clearing.
    writeFile(QStringLiteral("keep.txt"), "not ours to delete");

    EXPECT_TRUE(CacheCleaner().clearCache());

    // The loop reads the cleaner's own folder list, so it follows any change to that list.
    for (const QString& folder : CacheCleaner::cacheFolders())
        EXPECT_FALSE(exists(folder)) << folder.toStdString();
    EXPECT_TRUE(exists(QStringLiteral("keep.txt")));
    EXPECT_FALSE(CacheCleaner::storeSteps().recordsRemain());
    EXPECT_TRUE(DataManager::shared().fetchAllDrafts().isEmpty());
    EXPECT_FALSE(DataManager::shared().templateExists());
    EXPECT_FALSE(DataManager::shared().fontExists(QStringLiteral("Inter"), QStringLiteral("Bold")));
}

TEST_F(CacheCleanerTest, NothingToDeleteStillCountsAsCleared)
{
    // In an empty documents folder each cache folder is logged as missing, in the order Data,
    // Fonts, jsons, and clearCache still returns true.
    LogCapture log;
    EXPECT_TRUE(CacheCleaner().clearCache());
    EXPECT_EQ(log.lines(),
        QStringList({ "Folder 'Data' does not exist.",
            "Folder 'Fonts' does not exist.",
            "Folder 'jsons' does not exist." }));
}

// Steps that only record what ran; `remaining` names what is still there afterwards.
CacheCleaner::Steps recordingSteps(QStringList& calls, const QStringList& remaining)
{
    // Each action lambda captures calls by reference, so the list must outlive the steps; here it
    // does, since both live within one loop pass of the test below.
    CacheCleaner::Steps steps;
    steps.deleteRecords = [&calls] {
        calls << QStringLiteral("records");
    };
    steps.deleteFolder = [&calls](const QString& folder) {
        calls << folder;
    };
    steps.recordsRemain = [remaining] {
        return remaining.contains(QStringLiteral("records"));
    };
    steps.folderRemains = [remaining](const QString& folder) {
        return remaining.contains(folder);
    };
    return steps;
}

TEST_F(CacheCleanerTest, RecordsGoBeforeFoldersAndAFailureIsReported)
{
    // Each list names what is left after clearing: only the empty one means success; any entry,
    // alone or combined with others, must give false.
    const QList<QStringList> leftovers = {
        {}, { "records" }, { "Data" }, { "Fonts" }, { "jsons" }, { "records", "jsons" }
    };
    for (const QStringList& remaining : leftovers) {
        QStringList calls;
        // A new cleaner over a fresh calls list is built on each pass, so the recorded order
        // belongs to that pass only.
        const bool cleared = CacheCleaner(recordingSteps(calls, remaining)).clearCache();
        EXPECT_EQ(cleared, remaining.isEmpty()) << remaining.join(',').toStdString();
        // Every step runs, whatever failed before it.
        EXPECT_EQ(calls, QStringList({ "records", "Data", "Fonts", "jsons" }));
    }
}
} // namespace
