#pragma once

// Where a handle sits on an element's boundary.
enum class ButtonPosition {
    top_left,
    bottom_right,
    bottom_left,
    midle_left,
    midle_bottom,
    top_right,
    midle_right,
    midle_top
};
