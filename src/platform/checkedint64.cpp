#include "platform/checkedint64.h"

#include <cmath>

namespace {
// 2^63: the first double above the range, and the lowest one in it negated. Both are exact in a
// double, where INT64_MAX is not.
constexpr double kTwoToThe63 = 9'223'372'036'854'775'808.0;
} // namespace

std::optional<std::int64_t> CheckedInt64::fromDouble(double value)
{
    if (!std::isfinite(value) || value >= kTwoToThe63 || value < -kTwoToThe63)
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}

std::optional<std::int64_t> CheckedInt64::nonNegativeFromDouble(double value)
{
    if (!(value >= 0))
        return std::nullopt;
    return fromDouble(value);
}

std::optional<std::int64_t> CheckedInt64::afterSeconds(std::int64_t nowMs, double seconds)
{
    if (!(seconds > 0))
        return std::nullopt;
    return fromDouble(static_cast<double>(nowMs) + seconds * 1000.0);
}
