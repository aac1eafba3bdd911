// Quitting the app with work in the editor: a real program (draft_quit_fixture) opens a
// photo-like 1280 x 720 canvas and quits by closing its window, by Ctrl+Q or by SIGTERM, either
// at a moment after Save on the save-draft sheet or with the changes unsaved (answering the
// question the app asks, where it asks); then, as the next start would, the store it left is
// opened again: the draft is listed and reopens as it was saved, or there is none.
#include "draftrecords.h"
#include "editor/draftcapture.h"
#include "editorscreenfixture.h"
#include "support/paramname.h"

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
std::unique_ptr<QProcess> startFixture(const QString& folder, const QStringList& arguments)
{
    auto program = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLORY_HOME"), folder);
    program->setProcessEnvironment(environment);
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->start(QStringLiteral(QUILLORY_DRAFT_QUIT_FIXTURE), arguments);
    return program;
}

// The fixture taps Save on the save-draft sheet and quits a moment later.
std::unique_ptr<QProcess> startQuitting(const QString& folder, const QuitCase& c)
{
    return startFixture(
        folder, { QStringLiteral("save"), QString::fromLatin1(c.how), QString::number(c.afterMs) });
}

// The program's output, once it has ended with `code`.
QByteArray expectEnded(QProcess& program, int code = 0)
{
    EXPECT_TRUE(program.waitForFinished(120'000)) << program.errorString().toStdString();
    const QByteArray output = program.readAll();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), code) << output.toStdString();
    return output;
}

void expectQuitNormally(QProcess& program)
{
    expectEnded(program);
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
        QuitCase { "CloseAfter100ms", "close", 100 },
        QuitCase { "CloseAfter250ms", "close", 250 },
        QuitCase { "CloseAfter300ms", "close", 300 },
        QuitCase { "QuitKeyAtOnce", "quitkey", 0 },
        QuitCase { "QuitKeyAfter100ms", "quitkey", 100 },
        QuitCase { "QuitKeyAfter250ms", "quitkey", 250 },
        QuitCase { "TerminateAtOnce", "terminate", 0 },
        QuitCase { "TerminateAfter100ms", "terminate", 100 },
        QuitCase { "TerminateAfter250ms", "terminate", 250 },
        QuitCase { "TerminateAfter600ms", "terminate", 600 }),
    [](const auto& info) { return std::string(info.param.name); });

// Quitting with changes the user has not saved: the window and Ctrl+Q ask the save-draft
// question, whose answers save and quit, quit, or keep the app open on the editor; the session's
// end asks nobody and keeps the work as a draft, the open one updated or a new one, and says so.
struct UnsavedQuit
{
    const char* title;
    const char* how; // close, quitkey or terminate
    const char* answer; // the question's save, dontsave or stay (close button); none
    const char* canvas; // blank, or a stored draft reopened
    const char* before; // back: the sheet of the editor's Back is up at the quit; again: Ctrl+Q
                        // is pressed once more while the chosen save is under way; or empty
    int exitCode; // 0 quit, 3 stayed open on the editor
    bool keepsDraft; // the draft holds the canvas as it was at the quit
};

void PrintTo(const UnsavedQuit& c, std::ostream* out)
{
    *out << c.title;
}

class QuitWithChangesTest : public DraftQuitTest, public ::testing::WithParamInterface<UnsavedQuit>
{ };

TEST_P(QuitWithChangesTest, WhatTheUserAnsweredIsWhatIsKept)
{
    const UnsavedQuit& c = GetParam();
    const QString folder = testDataFolder();
    const std::unique_ptr<QProcess> program = startFixture(folder,
        { QStringLiteral("unsaved"),
            QString::fromLatin1(c.how),
            QString::fromLatin1(c.answer),
            QString::fromLatin1(c.canvas),
            QString::fromLatin1(c.before) });
    const QByteArray output = expectEnded(*program, c.exitCode);
    const bool fromDraft = QByteArray(c.canvas) == "draft";
    const QByteArray kept = "Quitting: the changes in the editor are kept as a draft.";
    EXPECT_EQ(output.contains(kept), QByteArray(c.how) == "terminate") << output.toStdString();

    DataManager::resetForTests(); // the program's store, opened anew from its file
    const auto drafts = DataManager::shared().fetchAllDrafts();
    if (!c.keepsDraft) {
        EXPECT_EQ(drafts.size(), fromDraft ? 1 : 0) << "nothing more was stored";
        return;
    }
    ASSERT_EQ(drafts.size(), 1) << (fromDraft ? "the open draft was updated" : "one new draft");
    expectSameRecords(expectedLayers(folder), storedLayers(drafts.first().first));
}

INSTANTIATE_TEST_SUITE_P(Ways,
    QuitWithChangesTest,
    ::testing::Values(
        UnsavedQuit { "window closed, save draft", "close", "save", "blank", "", 0, true },
        UnsavedQuit { "window closed, without saving", "close", "dontsave", "blank", "", 0, false },
        UnsavedQuit { "window closed, close button", "close", "stay", "blank", "", 3, false },
        UnsavedQuit { "window closed with the Back sheet up, without saving",
            "close",
            "dontsave",
            "blank",
            "back",
            0,
            false },
        UnsavedQuit {
            "quit key, save draft over the open one", "quitkey", "save", "draft", "", 0, true },
        UnsavedQuit { "quit key, without saving", "quitkey", "dontsave", "blank", "", 0, false },
        UnsavedQuit { "quit key, close button", "quitkey", "stay", "blank", "", 3, false },
        UnsavedQuit { "quit key with the Back sheet up, save draft",
            "quitkey",
            "save",
            "blank",
            "back",
            0,
            true },
        UnsavedQuit { "window closed, save draft, then the quit key while it saves",
            "close",
            "save",
            "blank",
            "again",
            0,
            true },
        UnsavedQuit { "session end, a new draft", "terminate", "none", "blank", "", 0, true },
        UnsavedQuit {
            "session end, the open draft updated", "terminate", "none", "draft", "", 0, true }),
    TitleName());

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
