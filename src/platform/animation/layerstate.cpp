#include "platform/animation/layerstate.h"

namespace {

// Templates so that one lookup serves the reading and the writing side.
template<typename State>
auto numberField(State& state, const QString& keyPath) -> decltype(&state.opacity)
{
    if (keyPath == QLatin1String("opacity"))
        return &state.opacity;
    if (keyPath == QLatin1String("strokeStart"))
        return &state.strokeStart;
    if (keyPath == QLatin1String("strokeEnd"))
        return &state.strokeEnd;
    if (keyPath == QLatin1String("transform.scale"))
        return &state.scale;
    if (keyPath == QLatin1String("transform.rotation.z")
        || keyPath == QLatin1String("transform.rotation"))
        return &state.rotation;
    return nullptr;
}

template<typename State>
auto pointField(State& state, const QString& keyPath) -> decltype(&state.position)
{
    if (keyPath == QLatin1String("position"))
        return &state.position;
    if (keyPath == QLatin1String("transform.translation"))
        return &state.translation;
    return nullptr;
}

} // namespace

bool LayerState::setValue(const QString& keyPath, const AnimationValue& value)
{
    if (keyPath == QLatin1String("transform")) {
        const auto* point = std::get_if<QPointF>(&value);
        if (!point)
            return false;
        translation = *point;
        scale = 1.0;
        rotation = 0.0;
        return true;
    }
    if (double* field = numberField(*this, keyPath)) {
        const auto* number = std::get_if<double>(&value);
        if (!number)
            return false;
        *field = *number;
        return true;
    }
    if (QPointF* field = pointField(*this, keyPath)) {
        const auto* point = std::get_if<QPointF>(&value);
        if (!point)
            return false;
        *field = *point;
        return true;
    }
    return false;
}

std::optional<AnimationValue> LayerState::value(const QString& keyPath) const
{
    if (keyPath == QLatin1String("transform"))
        return AnimationValue(translation);
    if (const double* field = numberField(*this, keyPath))
        return AnimationValue(*field);
    if (const QPointF* field = pointField(*this, keyPath))
        return AnimationValue(*field);
    return std::nullopt;
}

QTransform LayerState::transform() const
{
    QTransform matrix;
    matrix.translate(translation.x(), translation.y());
    matrix.rotateRadians(rotation);
    matrix.scale(scale, scale);
    return matrix;
}
