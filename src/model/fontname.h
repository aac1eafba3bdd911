#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// The font of a design-file text layer. Strict: both keys must be usable texts.
struct FontName
{
    QString family;
    QString style;

    [[nodiscard]] static std::optional<FontName> decode(const QJsonValue& value);
    friend bool operator==(const FontName&, const FontName&) = default;
};
