// The shared main of every suite: one QApplication on the offscreen platform, and a data
// folder of its own for every test.
#include "platform/ui/animationspeed.h"
#include "support/testenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    // Transitions end at once in tests; completions keep their order.
    AnimationSpeed::setInstant(true);
    ::testing::InitGoogleTest(&argc, argv);
    // Qt starts threads of its own: re-run the binary for death tests instead of forking.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::testing::UnitTest::GetInstance()->listeners().Append(new PerTestDataFolder);
    return RUN_ALL_TESTS();
}
