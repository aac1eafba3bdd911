#include "platform/animation/animationgroup.h"

AnimationGroup::AnimationGroup(const AnimationGroup& other)
    : Animation(other)
{
    for (const auto& member : other.m_animations)
        m_animations.push_back(member->clone());
}

AnimationGroup& AnimationGroup::operator=(const AnimationGroup& other)
{
    if (this != &other) {
        AnimationGroup copy(other);
        *this = std::move(copy);
    }
    return *this;
}

AnimationGroup::~AnimationGroup() = default;

void AnimationGroup::addAnimation(const Animation& animation)
{
    m_animations.push_back(animation.clone());
}

std::unique_ptr<Animation> AnimationGroup::clone() const
{
    return std::make_unique<AnimationGroup>(*this);
}

void AnimationGroup::applyAt(LayerState& state, double time, double duration) const
{
    for (const auto& member : m_animations)
        member->apply(state, time, duration);
}
