#include "platform/apppaths.h"
#include "support/testenvironment.h"

#include <QFileInfo>

#include <gtest/gtest.h>

TEST(AppPathsTest, FoldersLiveUnderTheOverriddenHome)
{
    const QString home = testDataFolder();
    EXPECT_EQ(AppPaths::dataFolder(), home);
    EXPECT_EQ(AppPaths::documentsFolder(), home + QStringLiteral("/Documents"));
    EXPECT_EQ(AppPaths::fontsFolder(), home + QStringLiteral("/Documents/Fonts"));
    EXPECT_EQ(AppPaths::tempFolder(), home + QStringLiteral("/tmp"));
}

TEST(AppPathsTest, FoldersAreCreatedPrivate)
{
    for (const QString& folder : { AppPaths::dataFolder(),
             AppPaths::documentsFolder(),
             AppPaths::fontsFolder(),
             AppPaths::tempFolder() }) {
        const QFileInfo info(folder);
        ASSERT_TRUE(info.isDir()) << folder.toStdString();
        EXPECT_EQ(info.permissions()
                & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
            0)
            << folder.toStdString();
    }
}
