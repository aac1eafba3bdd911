#pragma once

#include "platform/device.h"

#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks of the program.
struct CommandLineOptions
{
    bool showHelp = false;
    bool showVersion = false;
    std::optional<Idiom> idiom;
    QString error; // set when the arguments could not be understood
};

[[nodiscard]] CommandLineOptions parseCommandLine(const QStringList& arguments);
[[nodiscard]] QString commandLineHelp(const QString& programPath);
[[nodiscard]] QString versionText();
