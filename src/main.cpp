#include "app/commandline.h"

#include <QApplication>
#include <QWidget>

#include <cstdio>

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
        std::printf("%s", qPrintable(commandLineHelp()));
        return 0;
    }
    if (options.showVersion) {
        std::printf("%s\n", qPrintable(versionText()));
        return 0;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillory"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
    if (options.idiom)
        Device::setIdiom(*options.idiom);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Quillory"));
    window.resize(430, 932);
    window.show();
    return QApplication::exec();
}
