#pragma once

#include "model/color.h"
#include "model/filters.h"

#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// One paint of a design-file frame or layer. Lenient: every key takes its default when it is
// missing or unusable; only a value that is not an object fails to decode.
struct Fill
{
    QString type;
    QString src;
    bool visible = true;
    float opacity = 1;
    QString blendMode;
    std::optional<Color> color;
    std::optional<QString> scaleMode;
    std::optional<QList<QList<qint64>>> imageTransform;
    std::optional<float> scalingFactor;
    std::optional<qint64> rotation;
    std::optional<Filters> filters;
    std::optional<QString> imageHash;
    std::optional<QMap<QString, QString>> boundVariables;

    [[nodiscard]] static std::optional<Fill> decode(const QJsonValue& value);
    friend bool operator==(const Fill&, const Fill&) = default;
};
