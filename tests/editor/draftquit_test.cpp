// Quitting the app while a draft is being saved: a real program (draft_quit_fixture) opens a
// photo-like 1280 x 720 canvas, taps Save and quits by closing its window, by Ctrl+Q or by
// SIGTERM at a moment of the save; then, as the next start would, the store it left is opened
// again: the draft is listed and reopens as it was saved.
#include "draftrecords.h"
#include "editor/draftcapture.h"
#include "editorscreenfixture.h"

#include <QFile>
#include <QProcess>

#include <memory>
#include <vector>

namespace {
struct QuitCase
{
    const char* name;
    const char* how; // close, quitkey or terminate
    int afterMs; // from the Save tap
};

void PrintTo(const QuitCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fixture, started in its own data folder.
std::unique_ptr<QProcess> startQuitting(const QString& folder, const QuitCase& c)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLORY_HOME"), folder);
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(QStringLiteral(QUILLORY_DRAFT_QUIT_FIXTURE),
        { QString::fromLatin1(c.how), QString::number(c.afterMs) });
    return program;
}

void expectQuitNormally(QProcess& program)
{
    ASSERT_TRUE(program.waitForFinished(120'000)) << program.errorString().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

// What the program found on its canvas at the tap.
QList<ViewData> expectedLayers(const QString& folder)
{
    QFile file(folder + QStringLiteral("/expected.json"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const Expected<QList<ViewData>> layers = decodeDraft(file.readAll());
    EXPECT_TRUE(layers.has_value());
    return layers ? *layers : QList<ViewData>();
}

class DraftQuitTest : public EditorScreenTest
{
protected:
    // The store the program left, opened again from its file; its one draft.
    static std::optional<std::pair<Drafts, ObjectID>> theDraftIn(const QString& folder)
    {
        qputenv("QUILLORY_HOME", folder.toUtf8());
        DataManager::resetForTests();
        const auto drafts = DataManager::shared().fetchAllDrafts();
        qputenv("QUILLORY_HOME", testDataFolder().toUtf8());
        DataManager::resetForTests();
        EXPECT_EQ(drafts.size(), 1) << "the draft is listed";
        if (drafts.size() != 1)
            return std::nullopt;
        return drafts.first();
    }
};

class QuitDuringASaveTest : public DraftQuitTest, public ::testing::WithParamInterface<QuitCase>
{ };

TEST_P(QuitDuringASaveTest, TheDraftIsListedAndReopensAsSaved)
{
    const QString folder = testDataFolder();
    const std::unique_ptr<QProcess> program = startQuitting(folder, GetParam());
    expectQuitNormally(*program);
    const QList<ViewData> expected = expectedLayers(folder);
    ASSERT_FALSE(expected.isEmpty());

    DataManager::resetForTests(); // the test's store is the program's: opened anew from its file
    const auto drafts = DataManager::shared().fetchAllDrafts();
    ASSERT_EQ(drafts.size(), 1);
    const QList<ViewData> stored = storedLayers(drafts.first().first);
    expectSameRecords(expected, stored);
    EXPECT_FALSE(draftPicture(drafts.first().first.image).isNull());

    EditVC* reopened = openEditor(
        { .isDraft = true, .draftData = stored, .draftObjectID = drafts.first().second });
    ASSERT_NE(reopened, nullptr);
    // Its stored pictures are read beside the window; it takes input once they are in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return reopened->canvasHost()->isEnabled(); }));
    QList<ViewData> again = captureCanvasLayers(*reopened->editorView());
    again.front().templateSize = reopened->templateSize();
    expectSameRecords(expected, again);
}

INSTANTIATE_TEST_SUITE_P(Ways,
    QuitDuringASaveTest,
    ::testing::Values(QuitCase { "CloseAtOnce", "close", 0 },
        QuitCase { "CloseAfter300ms", "close", 300 },
        QuitCase { "QuitKeyAtOnce", "quitkey", 0 },
        QuitCase { "QuitKeyAfter100ms", "quitkey", 100 },
        QuitCase { "TerminateAtOnce", "terminate", 0 },
        QuitCase { "TerminateAfter600ms", "terminate", 600 }),
    [](const auto& info) { return std::string(info.param.name); });

// Several programs quit during their saves at once, each in a data folder of its own, and load
// the machine while they do: every draft is there.
TEST_F(DraftQuitTest, UnderLoadEveryDraftIsThere)
{
    const QuitCase cases[] = { { "close", "close", 0 },
        { "closeLater", "close", 100 },
        { "quitkey", "quitkey", 0 },
        { "quitkeyLater", "quitkey", 300 },
        { "terminate", "terminate", 0 },
        { "terminateLater", "terminate", 600 } };
    std::vector<std::pair<QString, std::unique_ptr<QProcess>>> programs;
    for (const QuitCase& c : cases) {
        const QString folder = testDataFolder() + QLatin1Char('/') + QLatin1String(c.name);
        EXPECT_TRUE(QDir().mkpath(folder));
        programs.emplace_back(folder, startQuitting(folder, c));
    }
    for (auto& [folder, program] : programs) {
        SCOPED_TRACE(folder.toStdString());
        expectQuitNormally(*program);
        const std::optional<std::pair<Drafts, ObjectID>> draft = theDraftIn(folder);
        ASSERT_TRUE(draft.has_value());
        expectSameRecords(expectedLayers(folder), storedLayers(draft->first));
    }
}
} // namespace
