#pragma once

// Registers the screens of the app shell with the "Main" storyboard by their class names.
void registerAppScreens();
