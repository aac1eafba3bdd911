#pragma once

#include "platform/ui/navigationcontroller.h"

// The navigation stack inside the tab shell. It holds only tab screens: any other screen
// pushed on it goes on the navigation stack that holds the shell instead, with the tab bar
// out of the way, so that pushed screens cover the whole window.
class CustomNavigationController final : public NavigationController
{
    Q_OBJECT
public:
    explicit CustomNavigationController(ViewController* root, QObject* parent = nullptr);

    void pushViewController(ViewController* screen, Animated animated) override;
};
