#include "app/appscreens.h"

#include "app/splashvc.h"
#include "platform/ui/storyboard.h"

void registerAppScreens()
{
    Storyboard::main().registerClass<SplashVC>();
}
