#include "platform/apppaths.h"
#include "platform/damagedfile.h"
#include "platform/datafolder.h"
#include "platform/instancelock.h"
#include "platform/userdefaults.h"
#include "support/logcapture.h"
#include "support/testenvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QFileDevice::Permissions othersCanRead()
{
    return QFileDevice::ReadGroup | QFileDevice::ReadOther;
}
} // namespace

TEST(DataFolderTest, AFileInTheWayOrBeneathIsRefused)
{
    const QString file = testDataFolder() + QStringLiteral("/a-file");
    writeBytes(file, "not a folder");
    EXPECT_EQ(DataFolder::problem(file), DataFolderProblem::NotAFolder);
    EXPECT_EQ(
        DataFolder::problem(file + QStringLiteral("/inside")), DataFolderProblem::CannotCreate);
    // Nothing that was there is touched.
    QFile kept(file);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "not a folder");
}

TEST(DataFolderTest, AMissingFolderIsCreatedPrivateAndAnExistingOneKeepsItsPermissions)
{
    const QString fresh = testDataFolder() + QStringLiteral("/new/home");
    EXPECT_EQ(DataFolder::problem(fresh), std::nullopt);
    EXPECT_EQ(QFileInfo(fresh).permissions() & othersCanRead(), 0);

    const QString shared = testDataFolder() + QStringLiteral("/shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    const QFileDevice::Permissions open = QFileInfo(shared).permissions() | othersCanRead();
    ASSERT_TRUE(QFile::setPermissions(shared, open));
    LogCapture log;
    EXPECT_EQ(DataFolder::problem(shared), std::nullopt);
    EXPECT_TRUE(AppPaths::ensurePrivateFolder(shared));
    EXPECT_EQ(QFileInfo(shared).permissions(), open);
    DataFolder::warnIfShared(shared);
    EXPECT_EQ(log.lines(),
        QStringList { QStringLiteral("Warning: the data folder %1 can be read by other users.")
                          .arg(shared) });
}

TEST(InstanceLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo)
{
    auto first = std::make_unique<InstanceLock>(testDataFolder());
    ASSERT_TRUE(first->tryLock());
    InstanceLock second(testDataFolder());
    EXPECT_FALSE(second.tryLock());
    first.reset();
    EXPECT_TRUE(second.tryLock());
}

TEST(InstanceLockTest, ALockLeftByAProcessThatDiedIsTakenOver)
{
    // The lock file of a process id that cannot be running.
    writeBytes(testDataFolder() + QStringLiteral("/Quillory.lock"),
        "2147483646\n" + QCoreApplication::applicationName().toUtf8() + '\n'
            + QSysInfo::machineHostName().toUtf8() + '\n');
    InstanceLock lock(testDataFolder());
    EXPECT_TRUE(lock.tryLock());
}

TEST(DamagedFileTest, KeepsTheFileAndItsCompanionsUnderADatedName)
{
    const QString store = testDataFolder() + QStringLiteral("/Quillory.sqlite");
    writeBytes(store, "main");
    writeBytes(store + QStringLiteral("-wal"), "log");
    const QDateTime when(QDate(2026, 12, 15), QTime(22, 30, 5));
    const std::optional<QString> copy = keepDamagedCopy(store, { QStringLiteral("-wal") }, when);
    ASSERT_EQ(copy, testDataFolder() + QStringLiteral("/Quillory-damaged-20261215-223005.sqlite"));
    EXPECT_FALSE(QFileInfo::exists(store));
    EXPECT_TRUE(QFileInfo::exists(*copy + QStringLiteral("-wal")));

    writeBytes(store, "again");
    EXPECT_EQ(keepDamagedCopy(store, {}, when),
        testDataFolder() + QStringLiteral("/Quillory-damaged-20261215-223005-2.sqlite"));
}

TEST(UserDefaultsTest, ADamagedFileIsKeptAsideAndLogged)
{
    const QString path = testDataFolder() + QStringLiteral("/Damaged.ini");
    QByteArray garbage;
    for (int i = 0; i < 2000; ++i)
        garbage.append(char((i * 7919) % 256));
    writeBytes(path, garbage);
    LogCapture log;
    UserDefaults defaults(path);
    defaults.setString(QStringLiteral("language"), QStringLiteral("de"));
    const QStringList kept =
        QDir(testDataFolder()).entryList({ QStringLiteral("Damaged-damaged-*.ini") });
    ASSERT_EQ(kept.size(), 1);
    QFile copy(testDataFolder() + QLatin1Char('/') + kept.first());
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), garbage);
    ASSERT_EQ(log.lines().size(), 1);
    EXPECT_TRUE(log.lines().first().startsWith(
        QStringLiteral("The settings file %1 could not be read; it was kept as ").arg(path)));
    EXPECT_EQ(defaults.string(QStringLiteral("language")), QStringLiteral("de"));
}
