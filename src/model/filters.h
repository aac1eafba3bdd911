#pragma once

#include <QJsonValue>
#include <QtGlobal>

#include <optional>

// The picture adjustments of a design-file image fill. Strict: all seven keys must be whole
// numbers.
struct Filters
{
    qint64 exposure = 0;
    qint64 contrast = 0;
    qint64 saturation = 0;
    qint64 temperature = 0;
    qint64 tint = 0;
    qint64 highlights = 0;
    qint64 shadows = 0;

    [[nodiscard]] static std::optional<Filters> decode(const QJsonValue& value);
    friend bool operator==(const Filters&, const Filters&) = default;
};
