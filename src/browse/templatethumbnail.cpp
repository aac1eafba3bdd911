#include "browse/templatethumbnail.h"

#include "platform/log.h"
#include "services/firebasemanager.h"

#include <algorithm>

std::optional<QUrl> TemplateThumbnail::url(const QString& category, int index)
{
    std::optional<QUrl> built;
    FirebaseManager::shared().thumbnailURL(FirebaseManager::kTemplatesPrefix,
        category,
        index,
        [&built](const std::optional<QUrl>& url) { built = url; });
    if (!built)
        logLine(QStringLiteral("Failed to construct image URL"));
    return built;
}

QSizeF TemplateThumbnail::fitted(QSizeF room)
{
    const qreal width = std::max(0.0, std::min(room.width(), room.height() * kAspectRatio));
    return { width, width / kAspectRatio };
}
