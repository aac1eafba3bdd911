#include "settings/localizationsystem.h"

LocalizationSystem::LocalizationSystem()
    : bundle(QStringLiteral(":/"))
{ }
