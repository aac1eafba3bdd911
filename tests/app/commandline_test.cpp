#include "app/commandline.h"

#include <gtest/gtest.h>

TEST(CommandLineTest, ReadsEachOption)
{
    const QString program = QStringLiteral("quillory");
    EXPECT_TRUE(parseCommandLine({ program, QStringLiteral("--help") }).showHelp);
    EXPECT_TRUE(parseCommandLine({ program, QStringLiteral("--version") }).showVersion);
    EXPECT_EQ(parseCommandLine({ program, QStringLiteral("--idiom"), QStringLiteral("pad") }).idiom,
        Idiom::Pad);
    EXPECT_EQ(parseCommandLine({ program, QStringLiteral("--idiom=phone") }).idiom, Idiom::Phone);
    const CommandLineOptions plain = parseCommandLine({ program });
    EXPECT_FALSE(plain.showHelp || plain.showVersion || plain.idiom);
    EXPECT_TRUE(plain.error.isEmpty());
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnow)
{
    const QString program = QStringLiteral("quillory");
    EXPECT_FALSE(parseCommandLine({ program, QStringLiteral("--idiom"), QStringLiteral("watch") })
                     .error.isEmpty());
    EXPECT_FALSE(parseCommandLine({ program, QStringLiteral("--bogus") }).error.isEmpty());
    EXPECT_FALSE(parseCommandLine({ program, QStringLiteral("--idiom") }).error.isEmpty());
}

TEST(CommandLineTest, VersionNamesTheApp)
{
    EXPECT_TRUE(versionText().startsWith(QStringLiteral("Quillory ")));
}

TEST(CommandLineTest, HelpNamesTheProgramAsItWasStarted)
{
    const QString help = commandLineHelp(QStringLiteral("/opt/quillory/bin/quillory"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: quillory [options]"))) << help.toStdString();
    EXPECT_FALSE(help.contains(QStringLiteral("<executable_name>")));
}
