#pragma once

#include <QString>

// The home of the interface texts: the app's own resources. The texts themselves are looked
// up through the Localizer.
class LocalizationSystem
{
public:
    LocalizationSystem();

    QString bundle; // the app's resource root
};
