#include "platform/appsettings.h"
#include "platform/deploymentsettings.h"
#include "support/logcapture.h"
#include "support/paramname.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {
using namespace DeploymentSettings;

struct ValueCase
{
    const char* title;
    QString key;
    QString stored;
    QString expected;
    bool logged;
};

void PrintTo(const ValueCase& c, std::ostream* out)
{
    *out << c.title;
}

class DeploymentSettingsTest : public ::testing::TestWithParam<ValueCase>
{ };

// A stored value is used when it passes its check; otherwise the default is, and the first read
// says so once.
TEST_P(DeploymentSettingsTest, AStoredValueIsUsedOnlyWhenItPassesItsCheck)
{
    const ValueCase& c = GetParam();
    AppSettings::store().setString(c.key, c.stored);
    LogCapture log;
    EXPECT_EQ(value(c.key), c.expected);
    EXPECT_EQ(value(c.key), c.expected);
    const QStringList expectedLines = c.logged
        ? QStringList { QStringLiteral(
            "Error: The setting %1 is not valid; its default %2 is used.")
                            .arg(c.key, c.expected) }
        : QStringList();
    EXPECT_EQ(log.lines(), expectedLines);
}

INSTANTIATE_TEST_SUITE_P(Values,
    DeploymentSettingsTest,
    ::testing::Values(
        ValueCase { "a positive time-out", kFontDownloadTimeoutKey, "2500", "2500", false },
        ValueCase { "text for a time-out", kFontDownloadTimeoutKey, "abc", "60000", true },
        ValueCase { "a zero time-out", kCloudIdleTimeoutKey, "0", "30000", true },
        ValueCase { "a negative time-out", kCloudTotalTimeoutKey, "-5", "120000", true },
        ValueCase {
            "a time-out beyond an int", kImageGeneratorTimeoutKey, "99999999999", "120000", true },
        ValueCase { "an empty time-out", kTemplateDownloadIdleTimeoutKey, "", "30000", true },
        ValueCase { "a pad idiom", kDeviceIdiomKey, "pad", "pad", false },
        ValueCase { "an unknown idiom", kDeviceIdiomKey, "watch", "phone", true },
        ValueCase { "a bucket name", kDefaultStorageBucketKey, "b.example", "b.example", false },
        ValueCase { "a bucket with a path",
            kDefaultStorageBucketKey,
            "b/../x",
            "quillory-app.appspot.com",
            true }),
    TitleName());

TEST(DeploymentSettingsTable, EveryDefaultPassesItsOwnCheckAndAbsentKeysReadAsTheDefault)
{
    LogCapture log;
    for (const DeploymentSetting& setting : table()) {
        SCOPED_TRACE(setting.key.toStdString());
        EXPECT_TRUE(setting.check(setting.defaultValue));
        EXPECT_EQ(value(setting.key), setting.defaultValue);
    }
    EXPECT_EQ(integer(kTemplateDownloadTotalTimeoutKey), 300'000);
    EXPECT_EQ(integer(kImageDownloadTotalTimeoutKey), 120'000);
    EXPECT_TRUE(log.lines().isEmpty());
}

} // namespace
