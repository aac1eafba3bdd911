#include "platform/ui/animationspeed.h"

#include <atomic>

namespace {
std::atomic_bool& instantFlag()
{
    static std::atomic_bool flag { false };
    return flag;
}
} // namespace

void AnimationSpeed::setInstant(bool instant)
{
    instantFlag().store(instant);
}

bool AnimationSpeed::isInstant()
{
    return instantFlag().load();
}
