#include "model/catalogloader.h"

#include "model/catalogdefaults.h"
#include "model/jsonfields.h"
#include "model/userdefaultsmanager.h"
#include "platform/log.h"

#include <functional>

namespace {

template<typename Record>
std::optional<Record> loadCatalog(const QString& key, const std::function<QByteArray()>& fallback)
{
    const std::optional<QString> stored = UserDefaultsManager::shared().string(key);
    const QByteArray bytes = stored ? stored->toUtf8() : fallback();
    const Expected<QJsonObject> object = JsonFields::parseObject(bytes);
    if (!object) {
        logLine(QStringLiteral("Decoding failed: ") + object.error());
        return std::nullopt;
    }
    return Record::decode(*object);
}

} // namespace

std::optional<ThumbnailData> loadHomeCatalog()
{
    return loadCatalog<ThumbnailData>(
        UserDefaultsManager::kTemplateJson, CatalogDefaults::homeJson);
}

std::optional<ToolsData> loadBackgroundCatalog()
{
    return loadCatalog<ToolsData>(
        UserDefaultsManager::kBackgroundJson, CatalogDefaults::backgroundJson);
}

std::optional<ToolsData> loadStickerCatalog()
{
    return loadCatalog<ToolsData>(UserDefaultsManager::kStickerJson, CatalogDefaults::stickerJson);
}
