#include "platform/device.h"

#include <gtest/gtest.h>

TEST(DeviceTest, IdiomIsASettingThatDefaultsToPhone)
{
    EXPECT_EQ(Device::idiom(), Idiom::Phone);
    Device::setIdiom(Idiom::Pad);
    EXPECT_TRUE(Device::isPad());
    Device::setIdiom(Idiom::Phone);
    EXPECT_FALSE(Device::isPad());
}

TEST(DeviceTest, IdiomNames)
{
    EXPECT_EQ(Device::idiomFromName(QStringLiteral("pad")), Idiom::Pad);
    EXPECT_EQ(Device::idiomFromName(QStringLiteral("phone")), Idiom::Phone);
    EXPECT_EQ(Device::idiomFromName(QStringLiteral("Pad")), std::nullopt);
    EXPECT_EQ(Device::idiomFromName(QString()), std::nullopt);
}

TEST(DeviceTest, DescribesTheMachine)
{
    EXPECT_GE(Device::screenScale(), 1.0);
    EXPECT_FALSE(Device::modelName().isEmpty());
}
