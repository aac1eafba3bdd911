#pragma once

// The tags by which the editor finds its own views among the canvas's subviews.
namespace CanvasTags {
// The canvas's background picture.
inline constexpr int kBackground = 111;
} // namespace CanvasTags
