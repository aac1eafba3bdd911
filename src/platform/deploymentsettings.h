#pragma once

#include <QString>

#include <functional>
#include <vector>

// One deployment setting of Settings.ini: its key, the built-in value used when the key is
// absent, and the form a value must have.
struct DeploymentSetting
{
    QString key;
    QString defaultValue;
    std::function<bool(const QString& value)> check;
};

// The deployment settings that have a built-in value, in one table. A stored value that fails
// its check is not used: the default is, and the first such read of a key prints one line.
// Service addresses are not here: a bad one is refused where it is used (FirebaseEndpoints),
// so that a typing error never sends requests to another cloud.
namespace DeploymentSettings {
inline const QString kCloudIdleTimeoutKey = QStringLiteral("cloudIdleTimeoutMs");
inline const QString kCloudTotalTimeoutKey = QStringLiteral("cloudTotalTimeoutMs");
inline const QString kTemplateDownloadIdleTimeoutKey =
    QStringLiteral("templateDownloadIdleTimeoutMs");
inline const QString kTemplateDownloadTotalTimeoutKey =
    QStringLiteral("templateDownloadTotalTimeoutMs");
inline const QString kFontDownloadTimeoutKey = QStringLiteral("fontDownloadTimeoutMs");
inline const QString kImageGeneratorTimeoutKey = QStringLiteral("imageGeneratorTimeoutMs");
inline const QString kImageDownloadTotalTimeoutKey = QStringLiteral("imageDownloadTotalTimeoutMs");
inline const QString kDefaultStorageBucketKey = QStringLiteral("defaultStorageBucket");
inline const QString kDeviceIdiomKey = QStringLiteral("deviceIdiom");

[[nodiscard]] const std::vector<DeploymentSetting>& table();

// The stored value when it passes its check, otherwise the default. The key must be in the
// table.
[[nodiscard]] QString value(const QString& key);
// value() as a number; every number in the table is checked to be a positive integer.
[[nodiscard]] int integer(const QString& key);

// A decimal integer above 0 that fits an int.
[[nodiscard]] bool isPositiveInteger(const QString& value);

// Tests only: every key may print its line again.
void resetForTests();
} // namespace DeploymentSettings
