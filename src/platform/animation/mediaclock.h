#pragma once

// The animation clock: seconds on a monotonic clock that never jumps with the wall clock.
// Begin times of animations on layers are expressed in it.
namespace MediaClock {
[[nodiscard]] double currentMediaTime();
} // namespace MediaClock
