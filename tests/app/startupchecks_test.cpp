#include "app/startupchecks.h"
#include "platform/instancelock.h"
#include "platform/localizer.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {
struct Reports
{
    QStringList messages;
    StartupChecks::Reporter reporter()
    {
        return [this](const QString& message) {
            messages << message;
        };
    }
};
} // namespace

TEST(StartupChecksTest, AnUnusableDataFolderIsNamedWithTheReason)
{
    const QString file = testDataFolder() + QStringLiteral("/home-is-a-file");
    QFile blocker(file);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Reports reports;
    EXPECT_FALSE(StartupChecks::checkDataFolder(file, reports.reporter()));
    EXPECT_EQ(reports.messages,
        QStringList { localized(QStringLiteral("datafoldererror"))
                          .arg(QDir::toNativeSeparators(file),
                              localized(QStringLiteral("datafoldernotafolder"))) });
    EXPECT_TRUE(StartupChecks::checkDataFolder(testDataFolder(), reports.reporter()));
    EXPECT_EQ(reports.messages.size(), 1);
}

TEST(StartupChecksTest, ASecondCopyOnTheSameFolderSaysTheAppIsRunning)
{
    InstanceLock running(testDataFolder());
    ASSERT_TRUE(running.tryLock());
    InstanceLock second(testDataFolder());
    Reports reports;
    EXPECT_FALSE(StartupChecks::lockDataFolder(second, testDataFolder(), reports.reporter()));
    EXPECT_EQ(reports.messages,
        QStringList { localized(QStringLiteral("alreadyrunning"))
                          .arg(QDir::toNativeSeparators(testDataFolder())) });
}
