#include "app/applaunch.h"
#include "app/appquit.h"
#include "app/commandline.h"
#include "app/scenedelegate.h"
#include "platform/device.h"

#include <QApplication>
#include <QFont>

#include <cstdio>
#include <memory>

int main(int argc, char* argv[])
{
    // Read the command line before the application exists, so --help and --version work
    // without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineOptions options = parseCommandLine(arguments);
    if (!options.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(options.error));
        return 2;
    }
    if (options.showHelp) {
        std::printf("%s", qPrintable(commandLineHelp(arguments.value(0))));
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    // Inter stands in for the phone's system font, so every screen shares one face.
    QApplication::setFont(QFont(QStringLiteral("Inter")));
    if (options.idiom)
        Device::setIdiom(*options.idiom);
    const std::unique_ptr<SceneDelegate> scene = launchApp();
    if (!scene)
        return 1;
    AppQuit::install(*scene->window());
    return QApplication::exec();
}
