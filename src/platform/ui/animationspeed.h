#pragma once

// The switch that makes every ui kit animation instant. Tests turn it on so transitions end
// at once; completions still run later than the call that started them, in the order the
// animations were started.
namespace AnimationSpeed {
void setInstant(bool instant);
[[nodiscard]] bool isInstant();
} // namespace AnimationSpeed
