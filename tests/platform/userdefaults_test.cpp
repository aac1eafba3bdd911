#include "platform/apppaths.h"
#include "platform/userdefaults.h"

#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>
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
