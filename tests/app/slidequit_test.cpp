// Quitting the app while the editor slides in or out: a real program (slide_quit_fixture) holds
// the slide half way and quits by closing its window or by Ctrl+Q; it ends as a quit app does.
#include "support/paramname.h"
#include "support/testenvironment.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>
#include <ostream>

namespace {
struct SlideQuit
{
    const char* title;
    const char* phase; // in or out
    const char* how; // close or quitkey
};

void PrintTo(const SlideQuit& quit, std::ostream* out)
{
    *out << quit.title;
}

class SlideQuitTest : public ::testing::TestWithParam<SlideQuit>
{ };

TEST_P(SlideQuitTest, TheAppQuitsWithoutACrash)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLORY_HOME"), testDataFolder());
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(QStringLiteral(QUILLORY_SLIDE_QUIT_FIXTURE),
        { QString::fromLatin1(GetParam().phase), QString::fromLatin1(GetParam().how) });
    ASSERT_TRUE(program.waitForFinished(120'000)) << program.errorString().toStdString();
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAll().toStdString();
    EXPECT_EQ(program.exitCode(), 0) << program.readAll().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways,
    SlideQuitTest,
    ::testing::Values(SlideQuit { "window closed as the editor slides in", "in", "close" },
        SlideQuit { "quit key as the editor slides in", "in", "quitkey" },
        SlideQuit { "window closed as the editor slides out", "out", "close" },
        SlideQuit { "quit key as the editor slides out", "out", "quitkey" }),
    TitleName());
} // namespace
