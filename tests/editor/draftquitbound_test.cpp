// The app ended at its quit bound in the middle of a draft save: a real program
// (quit_wait_fixture) stores one draft through Back and the sheet's Save, saves a second one
// the same way and quits by Ctrl+Q with the wait bounded so that it ends at some point of
// that save. The store it leaves opens, the first draft is there whole, and the second is
// either whole or not there.
#include "draftrecords.h"
#include "editorscreenfixture.h"
#include "support/quitwaitprogram.h"

#include <QFile>

namespace {
// What the program found on a canvas at its Save.
QList<ViewData> recordsAtSave(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const Expected<QList<ViewData>> layers = decodeDraft(file.readAll());
    EXPECT_TRUE(layers.has_value());
    return layers ? *layers : QList<ViewData>();
}

class DraftQuitBoundTest : public EditorScreenTest, public ::testing::WithParamInterface<int>
{ };

TEST_P(DraftQuitBoundTest, TheStoreOpensWithItsDraftsWhole)
{
    const QString folder = testDataFolder();
    const auto program = startQuitWaitProgram(QStringLiteral(QUILLORY_QUIT_WAIT_FIXTURE),
        folder,
        { QStringLiteral("save"), QString::number(GetParam()) });
    QString output;
    const int exitCode = quitWaitProgramExitCode(*program, &output);
    ASSERT_TRUE(exitCode == 0 || exitCode == JobQueue::kJobsLeftExitCode) << output.toStdString();

    DataManager::resetForTests(); // the test's store is the program's: opened anew from its file
    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_GE(drafts.size(), 1) << output.toStdString();
    ASSERT_LE(drafts.size(), 2);
    for (qsizetype i = 0; i < drafts.size(); ++i) {
        SCOPED_TRACE(i);
        expectSameRecords(recordsAtSave(folder + QStringLiteral("/expected-%1.json").arg(i + 1)),
            storedLayers(drafts.at(i).first));
        EXPECT_FALSE(draftPicture(drafts.at(i).first.image).isNull());
    }
    if (exitCode == 0) {
        EXPECT_EQ(drafts.size(), 2) << "a quit that waited keeps the second draft";
    }
}

// From the first turn of the save on, to the point where it has been committed.
INSTANTIATE_TEST_SUITE_P(
    BoundsInMilliseconds, DraftQuitBoundTest, ::testing::Values(0, 20, 60, 150, 400, 5000));
} // namespace
