#include "services/remoteconfigmanager.h"

#include "platform/firebase/remoteconfig.h"
#include "platform/log.h"

RemoteConfigManager::RemoteConfigManager(RemoteConfig& remoteConfig)
    : remoteConfig(remoteConfig)
{
    remoteConfig.setMinimumFetchInterval(kMinimumFetchInterval);
}

RemoteConfigManager& RemoteConfigManager::shared()
{
    static RemoteConfigManager* const instance = new RemoteConfigManager(RemoteConfig::shared());
    return *instance;
}

void RemoteConfigManager::fetchRemoteConfig()
{
    remoteConfig.fetchAndActivate(
        [](RemoteConfigFetchAndActivateStatus status, const QString& errorDescription) {
            if (status == RemoteConfigFetchAndActivateStatus::error) {
                logLine(QStringLiteral("❌ Remote Config fetch failed: ") + errorDescription);
                return;
            }
            logLine(QStringLiteral("✅ Remote Config fetched with status: ")
                + QString::number(static_cast<int>(status)));
        });
}
