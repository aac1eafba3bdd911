#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>
#include <utility>

// Enumerations with text raw values. An enumeration takes part by specialising RawValues with
// a constexpr `table` of (case, raw value) pairs in declaration order.
template<typename Enum>
struct RawValues;

template<typename Enum>
[[nodiscard]] QString rawValue(Enum value)
{
    for (const auto& [item, raw] : RawValues<Enum>::table) {
        if (item == value)
            return QString::fromUtf8(raw);
    }
    return {};
}

// The case whose raw value is exactly `raw` (case-sensitive); nothing for any other text.
template<typename Enum>
[[nodiscard]] std::optional<Enum> fromRawValue(const QString& raw)
{
    for (const auto& [item, text] : RawValues<Enum>::table) {
        if (raw == QString::fromUtf8(text))
            return item;
    }
    return std::nullopt;
}

template<typename Enum>
[[nodiscard]] QList<Enum> allCases()
{
    QList<Enum> cases;
    for (const auto& entry : RawValues<Enum>::table)
        cases.append(entry.first);
    return cases;
}

template<typename Enum, std::size_t N>
using RawValueTable = std::array<std::pair<Enum, const char*>, N>;
