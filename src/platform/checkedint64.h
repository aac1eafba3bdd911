#pragma once

#include <cstdint>
#include <optional>

// Numbers from outside (answers, kept files) arrive as doubles, and casting a double outside the
// 64-bit range (or NaN, or an infinity) to an integer is undefined: every such conversion goes
// through here.
namespace CheckedInt64 {
// The double truncated towards zero, or nothing when it does not fit a 64-bit integer.
[[nodiscard]] std::optional<std::int64_t> fromDouble(double value);
// The same for a count that cannot be negative.
[[nodiscard]] std::optional<std::int64_t> nonNegativeFromDouble(double value);
// The time in milliseconds `seconds` after `nowMs`, or nothing when the seconds are not positive
// or the time does not fit.
[[nodiscard]] std::optional<std::int64_t> afterSeconds(std::int64_t nowMs, double seconds);
} // namespace CheckedInt64
