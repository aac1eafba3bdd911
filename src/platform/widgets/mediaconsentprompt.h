#pragma once

#include <functional>

class ViewController;

// The desktop's one-time consent for the picture folder and the camera: an alert of the app
// ("Allow" / "Don't Allow") presented from the screen that `presenter` names at the moment of
// the request. Without a screen the request is refused and nothing is kept.
void installMediaConsentPrompt(std::function<ViewController*()> presenter);
