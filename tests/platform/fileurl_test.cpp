#include "platform/fileurl.h"

#include <gtest/gtest.h>

TEST(FileURLTest, TheEmptyFileURLIsAFileURLWithAnEmptyPath)
{
    const QUrl url = FileURL::empty();
    EXPECT_FALSE(url.isEmpty());
    EXPECT_TRUE(url.isValid());
    EXPECT_TRUE(url.isLocalFile());
    EXPECT_TRUE(url.toLocalFile().isEmpty());
    EXPECT_EQ(url.toString(), QStringLiteral("file:"));
}

TEST(FileURLTest, OnlyEmptyURLsNameNothing)
{
    EXPECT_TRUE(FileURL::namesNothing(FileURL::empty()));
    EXPECT_TRUE(FileURL::namesNothing(QUrl()));
    EXPECT_TRUE(FileURL::namesNothing(QUrl::fromLocalFile(QString())));
    EXPECT_TRUE(FileURL::namesNothing(QUrl(QStringLiteral("file://"))));
    EXPECT_FALSE(FileURL::namesNothing(QUrl::fromLocalFile(QStringLiteral("/tmp/a.png"))));
    EXPECT_FALSE(FileURL::namesNothing(QUrl(QStringLiteral("https://a.example/a.png"))));
}
