/*
 * Tests the start-up checks on the data folder, each against the exact localized message it
 * reports. The folder checks run on a path that is a plain file and on a folder where every write
 * fails. The lock check runs while another InstanceLock already holds the folder. Reports gathers
 * every message in order, so one list comparison proves both the text and that only one message
 * came. NoRoomToWrite makes writes fail by lowering the process's file-size limit to zero.
 */
#include "app/startupchecks.h"
#include "platform/instancelock.h"
#include "platform/localizer.h"
#include "support/testenvironment.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace {
// Messages arrive in call order. The reporter captures this, so the Reports must outlive every
// call that uses the returned function.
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
    // An empty regular file is made at the path, so the data folder path names a file and not a
    // folder.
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
    // A usable folder adds no message, which the unchanged count of one proves.
    EXPECT_TRUE(StartupChecks::checkDataFolder(testDataFolder(), reports.reporter()));
    EXPECT_EQ(reports.messages.size(), 1);
}

namespace {
// While it lives, no file of this process may grow: every write fails in the kernel, as on a
// full disk, with EFBIG instead of ENOSPC.
class NoRoomToWrite
{
public:
    // SIGXFSZ is ignored before the limit is set, because a write past the limit would otherwise
    // raise that signal, and its default action ends the process. Only the soft limit is lowered,
    // so the saved pair can restore it. applied records whether setrlimit succeeded.
    NoRoomToWrite()
    {
        m_signal = std::signal(SIGXFSZ, SIG_IGN); // the failed write, not the signal, reports
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit none = m_limit;
        none.rlim_cur = 0;
        m_applied = setrlimit(RLIMIT_FSIZE, &none) == 0;
    }
    // Restores the saved limit first and then the saved signal handler, undoing the constructor in
    // reverse order.
    ~NoRoomToWrite()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_signal);
    }
    // Copies are deleted so that one saved limit and one saved handler are restored exactly once.
    NoRoomToWrite(const NoRoomToWrite&) = delete;
    NoRoomToWrite& operator=(const NoRoomToWrite&) = delete;
    [[nodiscard]] bool applied() const { return m_applied; }

private:
    rlimit m_limit {};
    void (*m_signal)(int) = nullptr;
    bool m_applied = false;
};
} // namespace

TEST(StartupChecksTest, AFolderThatTakesNoWritesIsNamedWithTheSystemsReason)
{
    Reports reports;
    bool usable = true;
    {
        // The inner block lifts the limit before the checks below run, so their output can be
        // written again.
        NoRoomToWrite full;
        ASSERT_TRUE(full.applied());
        usable = StartupChecks::checkDataFolder(testDataFolder(), reports.reporter());
    }
    EXPECT_FALSE(usable);
    // The reason is the system's text for EFBIG in the local encoding, and the expected message
    // must embed it.
    const QString reason = QString::fromLocal8Bit(std::strerror(EFBIG));
    EXPECT_EQ(reports.messages,
        QStringList {
            localized(QStringLiteral("datafoldererror"))
                .arg(QDir::toNativeSeparators(testDataFolder()),
                    localized(QStringLiteral("datafoldernotwritablereason")).arg(reason)) });
    EXPECT_TRUE(reports.messages.value(0).contains(reason))
        << reports.messages.value(0).toStdString();
    // The test also requires that no hidden file matching .write-check-* is left in the folder
    // after the failed check.
    EXPECT_TRUE(QDir(testDataFolder())
                    .entryList({ QStringLiteral(".write-check-*") }, QDir::Hidden | QDir::Files)
                    .isEmpty())
        << "the probe is cleaned away";
}

TEST(StartupChecksTest, ASecondCopyOnTheSameFolderSaysTheAppIsRunning)
{
    // The first lock holds the folder, so a second lock on the same path must be refused with the
    // "alreadyrunning" text.
    InstanceLock running(testDataFolder());
    ASSERT_TRUE(running.tryLock());
    InstanceLock second(testDataFolder());
    Reports reports;
    EXPECT_FALSE(StartupChecks::lockDataFolder(second, testDataFolder(), reports.reporter()));
    EXPECT_EQ(reports.messages,
        QStringList { localized(QStringLiteral("alreadyrunning"))
                          .arg(QDir::toNativeSeparators(testDataFolder())) });
}
