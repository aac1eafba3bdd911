// The main of the core suites (platform without widgets, model, store, services): a
// QGuiApplication, so nothing in them can lean on widgets, and a data folder of its own for
// every test.
#include "support/testrun.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    useOffscreenPlatformByDefault();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quillory"));
    return runAllTests(argc, argv);
}
