#pragma once

#include "platform/animation/animationvalue.h"
#include "platform/animation/propertyanimation.h"

#include <optional>

// From one value to another over each iteration. Any two of from, to and by may be given;
// a missing end is the layer's value underneath (its model or an earlier animation's):
// from + to, from + by (to = from + by), by + to (from = to - by), from alone (to the value
// underneath), to alone (from it), by alone (from it to it + by).
class BasicAnimation final : public PropertyAnimation
{
public:
    BasicAnimation() = default;
    explicit BasicAnimation(QString path);

    std::optional<AnimationValue> fromValue;
    std::optional<AnimationValue> toValue;
    std::optional<AnimationValue> byValue;

    [[nodiscard]] std::unique_ptr<Animation> clone() const override;

protected:
    void applyAt(LayerState& state, double time, double duration) const override;

private:
    struct Ends
    {
        AnimationValue from;
        AnimationValue to;
    };
    [[nodiscard]] std::optional<Ends> ends(const AnimationValue& underneath) const;
};
