#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

// How a design-file layer is pinned to its frame. Strict: both keys must be usable texts.
struct Constraints
{
    QString horizontal;
    QString vertical;

    [[nodiscard]] static std::optional<Constraints> decode(const QJsonValue& value);
    friend bool operator==(const Constraints&, const Constraints&) = default;
};
