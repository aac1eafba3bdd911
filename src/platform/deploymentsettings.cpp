#include "platform/deploymentsettings.h"

#include "platform/appsettings.h"
#include "platform/log.h"

#include <QMutex>
#include <QSet>

#include <algorithm>

namespace {

bool isIdiomName(const QString& value)
{
    return value == QLatin1String("phone") || value == QLatin1String("pad");
}

// A bucket name goes into storage URLs as it is: nothing that could move a URL's path, query
// or fragment.
bool isBucketName(const QString& value)
{
    return !value.isEmpty() && std::none_of(value.cbegin(), value.cend(), [](QChar c) {
        return c.isSpace() || c.category() == QChar::Other_Control || c == QLatin1Char('/')
            || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('&');
    });
}

struct Reported
{
    QMutex mutex;
    QSet<QString> keys;
};

Reported& reported()
{
    static Reported* const instance = new Reported; // lives as long as the process
    return *instance;
}

// True only the first time for a key.
bool firstReport(const QString& key)
{
    Reported& state = reported();
    const QMutexLocker lock(&state.mutex);
    if (state.keys.contains(key))
        return false;
    state.keys.insert(key);
    return true;
}

const DeploymentSetting& entry(const QString& key)
{
    const std::vector<DeploymentSetting>& settings = DeploymentSettings::table();
    const auto found = std::find_if(settings.cbegin(),
        settings.cend(),
        [&key](const DeploymentSetting& setting) { return setting.key == key; });
    if (found == settings.cend())
        qFatal("the deployment setting %s is not in the table", qPrintable(key));
    return *found;
}

} // namespace

const std::vector<DeploymentSetting>& DeploymentSettings::table()
{
    using namespace DeploymentSettings;
    static const std::vector<DeploymentSetting> settings {
        { kCloudIdleTimeoutKey, QStringLiteral("30000"), isPositiveInteger },
        { kCloudTotalTimeoutKey, QStringLiteral("120000"), isPositiveInteger },
        { kTemplateDownloadIdleTimeoutKey, QStringLiteral("30000"), isPositiveInteger },
        { kTemplateDownloadTotalTimeoutKey, QStringLiteral("300000"), isPositiveInteger },
        { kFontDownloadTimeoutKey, QStringLiteral("60000"), isPositiveInteger },
        { kImageGeneratorTimeoutKey, QStringLiteral("120000"), isPositiveInteger },
        { kImageDownloadTotalTimeoutKey, QStringLiteral("120000"), isPositiveInteger },
        { kDefaultStorageBucketKey, QStringLiteral("quillory-app.appspot.com"), isBucketName },
        { kDeviceIdiomKey, QStringLiteral("phone"), isIdiomName },
    };
    return settings;
}

QString DeploymentSettings::value(const QString& key)
{
    const DeploymentSetting& setting = entry(key);
    const std::optional<QString> stored = AppSettings::store().string(key);
    if (!stored)
        return setting.defaultValue;
    if (setting.check(*stored))
        return *stored;
    if (firstReport(key))
        logLine(QStringLiteral("Error: The setting %1 is not valid; its default %2 is used.")
                    .arg(key, setting.defaultValue));
    return setting.defaultValue;
}

int DeploymentSettings::integer(const QString& key)
{
    return value(key).toInt();
}

bool DeploymentSettings::isPositiveInteger(const QString& value)
{
    bool ok = false;
    const int number = value.trimmed().toInt(&ok);
    return ok && number > 0;
}

void DeploymentSettings::resetForTests()
{
    Reported& state = reported();
    const QMutexLocker lock(&state.mutex);
    state.keys.clear();
}
