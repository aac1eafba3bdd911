#include "platform/checkedint64.h"

#include <gtest/gtest.h>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();

TEST(CheckedInt64Test, KeepsWhatFitsAndRefusesTheRest)
{
    struct Case
    {
        double value;
        std::optional<std::int64_t> expected;
    };
    const Case cases[] = {
        { 0.0, 0 },
        { 1.9, 1 },
        { -1.9, -1 },
        { 9'223'372'036'854'774'784.0, 9'223'372'036'854'774'784 }, // the largest double in range
        { 9'223'372'036'854'775'807.0, std::nullopt }, // rounds to 2^63
        { -9'223'372'036'854'775'808.0, kLowest },
        { -9'223'372'036'854'777'856.0, std::nullopt }, // the next double below
        { 1e300, std::nullopt },
        { -1e300, std::nullopt },
        { kInfinity, std::nullopt },
        { -kInfinity, std::nullopt },
        { std::numeric_limits<double>::quiet_NaN(), std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(CheckedInt64::fromDouble(c.value), c.expected);
    }
    EXPECT_EQ(CheckedInt64::nonNegativeFromDouble(-0.5), std::nullopt);
    EXPECT_EQ(CheckedInt64::nonNegativeFromDouble(-1e300), std::nullopt);
    EXPECT_EQ(CheckedInt64::nonNegativeFromDouble(12.0), 12);
}

TEST(CheckedInt64Test, CountsSecondsFromNowOnlyWhenPositiveAndInRange)
{
    const std::int64_t now = 1'700'000'000'000;
    EXPECT_EQ(CheckedInt64::afterSeconds(now, 604'800), now + 604'800'000);
    EXPECT_EQ(CheckedInt64::afterSeconds(now, 0), std::nullopt);
    EXPECT_EQ(CheckedInt64::afterSeconds(now, -1), std::nullopt);
    EXPECT_EQ(CheckedInt64::afterSeconds(now, 9.3e15), std::nullopt);
    EXPECT_EQ(CheckedInt64::afterSeconds(now, kInfinity), std::nullopt);
    EXPECT_EQ(
        CheckedInt64::afterSeconds(now, std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}
} // namespace
