#include "platform/apppaths.h"
#include "platform/userdefaults.h"
#include "support/eventloopgap.h"

#include <QFileInfo>
#include <QTest>
#include <QThread>

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {
QString storePath()
{
    return AppPaths::dataFolder() + QStringLiteral("/defaults_test.ini");
}
} // namespace

TEST(UserDefaultsTest, TellsAnAbsentKeyFromAnEmptyValue)
{
    UserDefaults defaults(storePath());
    EXPECT_FALSE(defaults.contains(QStringLiteral("userUID")));
    EXPECT_EQ(defaults.string(QStringLiteral("userUID")), std::nullopt);

    defaults.setString(QStringLiteral("userUID"), QString());
    EXPECT_TRUE(defaults.contains(QStringLiteral("userUID")));
    EXPECT_EQ(defaults.string(QStringLiteral("userUID")), QString());
}

TEST(UserDefaultsTest, KeepsEachKindOfValueAcrossReopening)
{
    {
        UserDefaults defaults(storePath());
        defaults.setString(QStringLiteral("templateJson"), QStringLiteral("{\"a\": [1, 2]}"));
        defaults.setBool(QStringLiteral("onBoard"), true);
        defaults.setBool(QStringLiteral("isRated"), false);
        defaults.setInteger(QStringLiteral("count"), -42);
        defaults.setString(QStringLiteral("with/slash and = sign"), QStringLiteral("a;b,c"));
    }
    UserDefaults reopened(storePath());
    EXPECT_EQ(reopened.string(QStringLiteral("templateJson")), QStringLiteral("{\"a\": [1, 2]}"));
    EXPECT_TRUE(reopened.boolValue(QStringLiteral("onBoard")));
    EXPECT_TRUE(reopened.contains(QStringLiteral("isRated")));
    EXPECT_FALSE(reopened.boolValue(QStringLiteral("isRated")));
    EXPECT_EQ(reopened.integer(QStringLiteral("count")), -42);
    EXPECT_EQ(reopened.string(QStringLiteral("with/slash and = sign")), QStringLiteral("a;b,c"));
}

TEST(UserDefaultsTest, AbsentValuesReadAsFalseAndZero)
{
    UserDefaults defaults(storePath());
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("missing")));
    EXPECT_EQ(defaults.integer(QStringLiteral("missing")), 0);
    defaults.setString(QStringLiteral("word"), QStringLiteral("yes please"));
    EXPECT_FALSE(defaults.boolValue(QStringLiteral("word")));
    EXPECT_EQ(defaults.integer(QStringLiteral("word")), 0);
}

TEST(UserDefaultsTest, RemoveForgetsTheKeyForGood)
{
    {
        UserDefaults defaults(storePath());
        defaults.setString(QStringLiteral("bucketids"), QStringLiteral("bucket"));
        defaults.remove(QStringLiteral("bucketids"));
        EXPECT_FALSE(defaults.contains(QStringLiteral("bucketids")));
    }
    EXPECT_FALSE(UserDefaults(storePath()).contains(QStringLiteral("bucketids")));
}

TEST(UserDefaultsTest, FileIsPrivateToTheOwner)
{
    UserDefaults defaults(storePath());
    defaults.setString(QStringLiteral("userUID"), QStringLiteral("abc"));
    const QFileInfo info(storePath());
    EXPECT_EQ(info.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST(UserDefaultsTest, SeveralThreadsWriteWithoutLosingKeys)
{
    UserDefaults defaults(storePath());
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back(QThread::create([&defaults, t] {
            for (int i = 0; i < 25; ++i)
                defaults.setInteger(QStringLiteral("t%1/k%2").arg(t).arg(i), i);
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 25; ++i)
            ASSERT_EQ(defaults.integer(QStringLiteral("t%1/k%2").arg(t).arg(i)), i);
    }
}

TEST(UserDefaultsTest, StandardStoreLivesInTheDataFolder)
{
    UserDefaults::standard().setString(QStringLiteral("userUID"), QStringLiteral("u1"));
    EXPECT_EQ(UserDefaults::standard().filePath(), AppPaths::userDefaultsFile());
    EXPECT_EQ(UserDefaults(AppPaths::userDefaultsFile()).string(QStringLiteral("userUID")),
        QStringLiteral("u1"));
}

// The catalogues are written from pooled threads while the interface thread reads the download
// addresses: a read takes the value from memory and never waits while the file is rewritten.
TEST(UserDefaultsTest, ReadsOnTheInterfaceThreadNeverWaitForAWrite)
{
    // Far more than a turn of the event loop takes on a loaded machine, far less than
    // rewriting a file of the values below takes.
    constexpr qint64 kLongestGapMs = 500;
    UserDefaults defaults(storePath());
    defaults.setString(QStringLiteral("bucketids"), QStringLiteral("bucket"));
    const QStringList keys { QStringLiteral("templateJson"),
        QStringLiteral("backgroundJson"),
        QStringLiteral("stickerJson") };
    const QString large(16 * 1024 * 1024, QLatin1Char('j'));
    std::atomic<bool> written = false;
    std::unique_ptr<QThread> writer(QThread::create([&] {
        // Small values first, then large ones: the file ends with the last of each.
        for (const QString& key : keys)
            defaults.setString(key, key);
        for (const QString& key : keys)
            defaults.setString(key, key + large);
        written = true;
    }));

    const EventLoopGapMeter gaps;
    writer->start();
    int reads = 0;
    const bool finished = QTest::qWaitFor(
        [&] {
            ++reads;
            EXPECT_EQ(defaults.string(QStringLiteral("bucketids")), QStringLiteral("bucket"));
            return written.load();
        },
        120'000);
    const qint64 longestGap = gaps.longestGapMs();
    writer->wait();
    RecordProperty("longestGapMs", std::to_string(longestGap));
    ASSERT_TRUE(finished);
    EXPECT_GT(reads, 1);
    EXPECT_LT(longestGap, kLongestGapMs) << "a read waited for the file";

    // Every write reached the file, the last of each key last.
    UserDefaults reopened(storePath());
    for (const QString& key : keys)
        EXPECT_EQ(reopened.string(key), key + large);
}

// A key names its group too, as the settings file reads it: removing one removes the keys
// below it, in memory and in the file, and leaves keys that only begin alike.
TEST(UserDefaultsTest, RemovingAKeyRemovesItsGroupAndNothingElse)
{
    {
        UserDefaults defaults(storePath());
        for (const char* key : { "a", "a/b", "a/b/c", "a b", "a-b", "ab", "b" })
            defaults.setString(QString::fromLatin1(key), QStringLiteral("v"));
        defaults.remove(QStringLiteral("a"));
        for (const char* key : { "a", "a/b", "a/b/c" })
            EXPECT_FALSE(defaults.contains(QString::fromLatin1(key))) << key;
    }
    UserDefaults reopened(storePath());
    for (const char* key : { "a", "a/b", "a/b/c" })
        EXPECT_FALSE(reopened.contains(QString::fromLatin1(key))) << key;
    for (const char* key : { "a b", "a-b", "ab", "b" })
        EXPECT_EQ(reopened.string(QString::fromLatin1(key)), QStringLiteral("v")) << key;
    reopened.remove(QString());
    EXPECT_FALSE(reopened.contains(QStringLiteral("b")));
    EXPECT_FALSE(UserDefaults(storePath()).contains(QStringLiteral("ab")));
}
