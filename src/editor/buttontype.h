#pragma once

// The gesture a handle of an element carries. Every corner type scales; flip, remove and
// rotate are reached through the edit menu, the action button and two fingers instead.
enum class ButtonType {
    scale,
    rotate,
    flip,
    remove,
    move,
    stretch_width,
    stretch_height,
    stretch_right,
    stretch_top
};
