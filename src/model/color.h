#pragma once

#include <QJsonValue>

#include <optional>

// The paint colour of a design-file fill: red, green and blue from 0 to 1. Strict: all three
// keys must be usable numbers; an alpha key, if any, is ignored.
struct Color
{
    float r = 0;
    float g = 0;
    float b = 0;

    [[nodiscard]] static std::optional<Color> decode(const QJsonValue& value);
    friend bool operator==(const Color&, const Color&) = default;
};
