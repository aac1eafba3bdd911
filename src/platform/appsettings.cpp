#include "platform/appsettings.h"

#include "platform/apppaths.h"
#include "platform/deploymentsettings.h"

UserDefaults& AppSettings::store()
{
    static UserDefaults* const instance = new UserDefaults(AppPaths::settingsFile());
    return *instance;
}

void AppSettings::resetForTests()
{
    store().reopenForTests(AppPaths::settingsFile());
    DeploymentSettings::resetForTests();
}

QString AppSettings::string(const QString& key, const QString& fallback)
{
    return store().string(key).value_or(fallback);
}

int AppSettings::integer(const QString& key, int fallback)
{
    return store().contains(key) ? store().integer(key) : fallback;
}
