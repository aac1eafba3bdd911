#pragma once

#include <QPointF>

#include <optional>
#include <variant>

// What an animation track carries: a number (scale, angle, opacity, stroke end) or a point
// (position, translation).
using AnimationValue = std::variant<double, QPointF>;

// The value a fraction of the way from `from` to `to`; nothing when the two differ in kind.
[[nodiscard]] std::optional<AnimationValue> interpolateValues(
    const AnimationValue& from, const AnimationValue& to, double fraction);

// a + b, for relative ("by") animations; nothing when the two differ in kind.
[[nodiscard]] std::optional<AnimationValue> addValues(
    const AnimationValue& a, const AnimationValue& b);
[[nodiscard]] std::optional<AnimationValue> subtractValues(
    const AnimationValue& a, const AnimationValue& b);
