#pragma once

#include <QRect>
#include <QSize>

// Where the app's first window opens: at the size of its layout (a phone or an upright pad)
// when the screen has room for it, else scaled down with the same proportions so that all of
// it, title bar included, is on the screen; centred in the screen's free area.
namespace FirstWindowGeometry {
// Room kept for the window's frame and title bar, which are not known before it is shown.
inline constexpr QSize kFrameAllowance { 16, 48 };

[[nodiscard]] QSize fittedSize(QSize preferred, QSize available);
[[nodiscard]] QRect geometry(QSize preferred, const QRect& availableArea);
} // namespace FirstWindowGeometry
