#pragma once

#include "platform/animation/animationvalue.h"

#include <QPointF>
#include <QString>
#include <QTransform>

#include <optional>

// The animatable values of one layer, either as set (the model) or as sampled at a moment
// (the presentation). Animations address them by key path:
//   "position"                                   point in the superlayer
//   "opacity", "strokeStart", "strokeEnd"        numbers
//   "transform.scale"                            uniform scale about the layer's centre
//   "transform.rotation.z", "transform.rotation" angle in radians, clockwise on screen
//   "transform.translation"                      point
//   "transform"                                  a point: the whole transform becomes that
//                                                translation
struct LayerState
{
    QPointF position;
    double opacity = 1.0;
    double scale = 1.0;
    double rotation = 0.0;
    QPointF translation;
    double strokeStart = 0.0;
    double strokeEnd = 1.0;

    // False, and nothing changes, for an unknown key path or a value of the wrong kind.
    bool setValue(const QString& keyPath, const AnimationValue& value);
    [[nodiscard]] std::optional<AnimationValue> value(const QString& keyPath) const;

    // Maps the layer's own coordinates, centred on its anchor, to its superlayer's
    // coordinates relative to `position`: scale, then rotation, then translation.
    [[nodiscard]] QTransform transform() const;

    bool operator==(const LayerState& other) const = default;
};
