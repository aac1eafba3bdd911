#include "platform/assets.h"

#include <gtest/gtest.h>

TEST(AssetsTest, NamedColourComesFromTheCatalogue)
{
    ASSERT_TRUE(Assets::hasColor(QStringLiteral("AccentColor")));
    EXPECT_TRUE(Assets::color(QStringLiteral("AccentColor")).isValid());
}

TEST(AssetsTest, MissingDataAssetGivesNothing)
{
    EXPECT_EQ(Assets::data(QStringLiteral("no-such-data")), std::nullopt);
}

TEST(AssetsDeathTest, MissingImageOrColourStopsTheApp)
{
    EXPECT_DEATH(static_cast<void>(Assets::image(QStringLiteral("no-such-image"))),
        "Missing image asset: no-such-image");
    EXPECT_DEATH(static_cast<void>(Assets::color(QStringLiteral("NoSuchColor"))),
        "Missing colour asset: NoSuchColor");
}
