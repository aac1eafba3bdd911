#pragma once

// Told which item of the tab bar the user tapped; the tab shell implements it.
class CustomTabBarViewDelegate
{
public:
    virtual ~CustomTabBarViewDelegate() = default;
    virtual void selectTab(int index) = 0;
};
