#pragma once

#include "model/category.h"

#include <QJsonValue>
#include <QList>

#include <optional>

// The background catalogue or the sticker catalogue. Lenient: a missing "totalCatCount" is 0
// and a missing or unusable list is empty. The count is taken as the file states it; it is not
// compared with the length of the list.
struct ToolsData
{
    qint64 totalCount = 0;
    QList<Category> allCategory;

    // Fails only when the value is not an object.
    [[nodiscard]] static std::optional<ToolsData> decode(const QJsonValue& value);
    friend bool operator==(const ToolsData&, const ToolsData&) = default;
};
