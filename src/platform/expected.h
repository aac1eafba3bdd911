#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// A value or the reason there is none, with std::expected's member names (GCC 12 ships
// std::expected only in C++23 mode).
template<typename T, typename E = QString>
class [[nodiscard]] Expected
{
public:
    Expected(T value)
        : m_state(std::in_place_index<0>, std::move(value))
    { }

    [[nodiscard]] static Expected failure(E error)
    {
        Expected result;
        result.m_state.template emplace<1>(std::move(error));
        return result;
    }

    [[nodiscard]] bool has_value() const { return m_state.index() == 0; }
    explicit operator bool() const { return has_value(); }

    [[nodiscard]] const T& value() const& { return std::get<0>(m_state); }
    [[nodiscard]] T& value() & { return std::get<0>(m_state); }
    [[nodiscard]] T&& value() && { return std::get<0>(std::move(m_state)); }
    [[nodiscard]] const E& error() const { return std::get<1>(m_state); }

    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    [[nodiscard]] T value_or(T fallback) const
    {
        return has_value() ? value() : std::move(fallback);
    }

private:
    Expected() = default;
    std::variant<T, E> m_state;
};

// For operations that give nothing back but may fail.
struct Done
{ };
using Status = Expected<Done>;
