#include "platform/animation/animationvalue.h"

namespace {

template<typename Combine>
std::optional<AnimationValue> combine(
    const AnimationValue& a, const AnimationValue& b, Combine&& operation)
{
    if (const auto* x = std::get_if<double>(&a)) {
        if (const auto* y = std::get_if<double>(&b))
            return AnimationValue(operation(*x, *y));
        return std::nullopt;
    }
    const auto* y = std::get_if<QPointF>(&b);
    if (!y)
        return std::nullopt;
    const QPointF& x = std::get<QPointF>(a);
    return AnimationValue(QPointF(operation(x.x(), y->x()), operation(x.y(), y->y())));
}

} // namespace

std::optional<AnimationValue> interpolateValues(
    const AnimationValue& from, const AnimationValue& to, double fraction)
{
    return combine(from, to, [fraction](double a, double b) { return a + (b - a) * fraction; });
}

std::optional<AnimationValue> addValues(const AnimationValue& a, const AnimationValue& b)
{
    return combine(a, b, [](double x, double y) { return x + y; });
}

std::optional<AnimationValue> subtractValues(const AnimationValue& a, const AnimationValue& b)
{
    return combine(a, b, [](double x, double y) { return x - y; });
}
