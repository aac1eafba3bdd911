#include "platform/log.h"
#include "support/logcapture.h"

#include <gtest/gtest.h>

TEST(LogTest, CaptureSeesExactLinesAndRestoresThePreviousSink)
{
    QStringList outer;
    const Log::Sink previous = Log::setSink([&outer](const QString& line) { outer << line; });
    {
        LogCapture capture;
        logLine(QStringLiteral("✅ Font registered: Inter-Bold"));
        EXPECT_EQ(capture.lines(), QStringList { QStringLiteral("✅ Font registered: Inter-Bold") });
    }
    logLine(QStringLiteral("after"));
    Log::setSink(previous);
    EXPECT_EQ(outer, QStringList { QStringLiteral("after") });
}
