#pragma once

class Window;
class ViewController;

// The key window of the application: the first window of the window list, in list order,
// that is key; nothing when none is.
[[nodiscard]] Window* currentKeyWindow();

// The screen that the app presents from: the top view controller of the key window's root
// controller; nothing without a key window or a root.
[[nodiscard]] ViewController* currentPresenter();
