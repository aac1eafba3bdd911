#pragma once

#include <QLatin1StringView>
#include <QRectF>

// The on-screen keyboard's notifications. A desktop has no on-screen keyboard, so nothing in
// the app posts them by itself; a touch-screen build or a test announces one with show() and
// the screens that keep their lists above it react as they would to the platform's.
namespace Keyboard {
inline constexpr QLatin1StringView didShowNotification("UIKeyboardDidShowNotification");
inline constexpr QLatin1StringView didHideNotification("UIKeyboardDidHideNotification");
// userInfo key of the keyboard's frame at the end of its animation, a QRectF.
inline constexpr QLatin1StringView frameEndKey("UIKeyboardFrameEndUserInfoKey");

// Posts the did-show notification with the keyboard's end frame on the default centre.
void show(const QRectF& endFrame);
// Posts the did-hide notification.
void hide();
} // namespace Keyboard
