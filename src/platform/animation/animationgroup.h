#pragma once

#include "platform/animation/animation.h"

#include <memory>
#include <vector>

// Animations that run together in the group's time: each member sees the group's eased
// iteration time as its parent time, is cut off at the group's duration and, without a
// duration of its own, lasts as long as the group.
class AnimationGroup final : public Animation
{
public:
    AnimationGroup() = default;
    AnimationGroup(const AnimationGroup& other);
    AnimationGroup& operator=(const AnimationGroup& other);
    AnimationGroup(AnimationGroup&&) noexcept = default;
    AnimationGroup& operator=(AnimationGroup&&) noexcept = default;
    ~AnimationGroup() override;

    // Copies the member.
    void addAnimation(const Animation& animation);
    [[nodiscard]] const std::vector<std::unique_ptr<Animation>>& animations() const
    {
        return m_animations;
    }

    [[nodiscard]] std::unique_ptr<Animation> clone() const override;

protected:
    void applyAt(LayerState& state, double time, double duration) const override;

private:
    std::vector<std::unique_ptr<Animation>> m_animations;
};
