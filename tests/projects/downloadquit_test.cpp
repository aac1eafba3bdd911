// Quitting just after Download on the export sheet, with photo access granted: a real program
// (quit_wait_fixture) taps the sheet's Download and quits by closing its window, by Ctrl+Q or
// by SIGTERM a moment later. The file in the app's folder and its copy in the Pictures folder
// are both there, whole.
#include "support/paramname.h"
#include "support/quitwaitprogram.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QImage>

#include <gtest/gtest.h>
#include <ostream>

namespace {
struct DownloadQuit
{
    const char* title;
    const char* how; // close, quitkey or terminate
    int afterMs; // from the tap
};

void PrintTo(const DownloadQuit& quit, std::ostream* out)
{
    *out << quit.title;
}

// The one picture in the folder, decoded; null when there is not exactly one.
QImage onlyPictureIn(const QString& folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(names.size(), 1) << folder.toStdString() << ": " << names.join(u' ').toStdString();
    return names.size() == 1 ? QImage(folder + QLatin1Char('/') + names.first()) : QImage();
}

class DownloadQuitTest : public ::testing::TestWithParam<DownloadQuit>
{ };

TEST_P(DownloadQuitTest, TheFileAndItsPicturesCopyAreKept)
{
    const DownloadQuit& quit = GetParam();
    const QString folder = testDataFolder();
    const auto program = startQuitWaitProgram(QStringLiteral(QUILLORY_QUIT_WAIT_FIXTURE),
        folder,
        { QStringLiteral("export"), QString::fromLatin1(quit.how), QString::number(quit.afterMs) });
    QString output;
    ASSERT_EQ(quitWaitProgramExitCode(*program, &output), 0) << output.toStdString();
    EXPECT_EQ(onlyPictureIn(folder + QStringLiteral("/Documents/Data")).size(), QSize(1280, 720));
    EXPECT_EQ(
        onlyPictureIn(folder + QStringLiteral("/Pictures/Quillory")).size(), QSize(1280, 720));
}

INSTANTIATE_TEST_SUITE_P(Ways,
    DownloadQuitTest,
    ::testing::Values(DownloadQuit { "window closed at once", "close", 0 },
        DownloadQuit { "quit key at once", "quitkey", 0 },
        DownloadQuit { "SIGTERM at once", "terminate", 0 },
        DownloadQuit { "window closed after 200 ms", "close", 200 },
        DownloadQuit { "quit key after 350 ms", "quitkey", 350 }),
    TitleName());
} // namespace
