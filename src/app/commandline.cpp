#include "app/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {
const QString kIdiomOption = QStringLiteral("idiom");

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral("Quillory: cover images for videos."));
    parser.addOption({ { QStringLiteral("h"), QStringLiteral("help") },
        QStringLiteral("Show this help and exit.") });
    parser.addOption({ { QStringLiteral("v"), QStringLiteral("version") },
        QStringLiteral("Show the version and exit.") });
    parser.addOption({ kIdiomOption,
        QStringLiteral("Lay the interface out for a phone or a pad."),
        QStringLiteral("phone|pad") });
}
} // namespace

CommandLineOptions parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    describe(parser);
    CommandLineOptions options;
    if (!parser.parse(arguments)) {
        options.error = parser.errorText();
        return options;
    }
    options.showHelp = parser.isSet(QStringLiteral("help"));
    options.showVersion = parser.isSet(QStringLiteral("version"));
    if (parser.isSet(kIdiomOption)) {
        const QString name = parser.value(kIdiomOption);
        options.idiom = Device::idiomFromName(name);
        if (!options.idiom)
            options.error = QStringLiteral("Unknown idiom \"%1\": use phone or pad.").arg(name);
    }
    return options;
}

QString commandLineHelp(const QString& programPath)
{
    QCommandLineParser parser;
    describe(parser);
    // The parser names the program after the application, which does not exist yet here.
    QString help = parser.helpText();
    const QString usage = QStringLiteral("Usage: ");
    if (help.startsWith(usage)) {
        const qsizetype end = help.indexOf(QLatin1Char(' '), usage.size());
        help.replace(usage.size(), end - usage.size(), QFileInfo(programPath).fileName());
    }
    return help;
}

QString versionText()
{
    return QStringLiteral("Quillory %1").arg(QStringLiteral(QUILLORY_VERSION));
}
