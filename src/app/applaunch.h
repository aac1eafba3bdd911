#pragma once

#include <memory>

class SceneDelegate;

// The app's start, from the checks of its data folder to the first screen: the interface
// hooks, every screen known to the storyboard, the launch steps and the scene with its window.
// The program and the end-to-end tests both start the app through it. Nothing when the checks
// refused the start; they have said why.
[[nodiscard]] std::unique_ptr<SceneDelegate> launchApp();
