// Quitting while the app's worker is held by a job that never returns (a write to a stalled
// network mount): a real program (quit_wait_fixture) quits by closing its window, by Ctrl+Q or
// by SIGTERM. While it waits the interface goes on turning with the window gone or covered; a
// second request ends it at once, and so does the bound, each naming the job it left.
#include "platform/jobqueue.h"
#include "support/paramname.h"
#include "support/quitwaitprogram.h"
#include "support/testenvironment.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {
struct StalledQuit
{
    const char* title;
    const char* how; // close, quitkey or terminate
    const char* then; // again or bound
    const char* reason; // how the log's last line begins
};

void PrintTo(const StalledQuit& quit, std::ostream* out)
{
    *out << quit.title;
}

class StalledQuitTest : public ::testing::TestWithParam<StalledQuit>
{ };

TEST_P(StalledQuitTest, EndsNamingTheJobItLeft)
{
    const StalledQuit& quit = GetParam();
    const auto program = startQuitWaitProgram(QStringLiteral(QUILLORY_QUIT_WAIT_FIXTURE),
        testDataFolder(),
        { QStringLiteral("stalled"),
            QString::fromLatin1(quit.how),
            QString::fromLatin1(quit.then) });
    QString output;
    EXPECT_EQ(quitWaitProgramExitCode(*program, &output), JobQueue::kJobsLeftExitCode)
        << output.toStdString();
    const QString expected =
        QString::fromLatin1(quit.reason) + QStringLiteral(" Left unfinished: a stalled write.");
    EXPECT_TRUE(output.contains(expected)) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways,
    StalledQuitTest,
    ::testing::Values(
        StalledQuit { "quit key twice",
            "quitkey",
            "again",
            "Quitting at once, as asked a second time while the app's worker was finishing." },
        StalledQuit { "SIGTERM twice",
            "terminate",
            "again",
            "Quitting at once, as asked a second time while the app's worker was finishing." },
        StalledQuit { "window closed then SIGTERM",
            "close",
            "again",
            "Quitting at once, as asked a second time while the app's worker was finishing." },
        StalledQuit { "quit key until the bound",
            "quitkey",
            "bound",
            "Quitting after waiting 0.3 s for the app's worker." },
        StalledQuit { "SIGTERM until the bound",
            "terminate",
            "bound",
            "Quitting after waiting 0.3 s for the app's worker." },
        StalledQuit { "window closed until the bound",
            "close",
            "bound",
            "Quitting after waiting 0.3 s for the app's worker." }),
    TitleName());
} // namespace
