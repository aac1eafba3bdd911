// The main of the suites that test widgets: one QApplication on the offscreen platform, and a
// data folder of its own for every test.
#include "platform/ui/animationspeed.h"
#include "support/testrun.h"

#include <QApplication>

int main(int argc, char** argv)
{
    useOffscreenPlatformByDefault();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    // Transitions end at once in tests; completions keep their order.
    AnimationSpeed::setInstant(true);
    return runAllTests(argc, argv);
}
