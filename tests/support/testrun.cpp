#include "support/testrun.h"

#include "support/testenvironment.h"

#include <QtGlobal>

#include <gtest/gtest.h>

void useOffscreenPlatformByDefault()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

int runAllTests(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // The helper the app finds next to itself is where the build put it.
    qputenv("QUILLORY_PDF_THUMBNAILER", QUILLORY_PDF_THUMBNAILER_BIN);
    // Qt starts threads of its own: re-run the binary for death tests instead of forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestDataFolder);
    return RUN_ALL_TESTS();
}
