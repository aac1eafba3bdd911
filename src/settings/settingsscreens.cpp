#include "settings/settingsscreens.h"

#include "platform/ui/storyboard.h"
#include "settings/onboardvc.h"
#include "settings/ratepopupvc.h"
#include "settings/selectlanguagevc.h"
#include "settings/sidebarvc.h"

void registerSettingsScreens()
{
    Storyboard& main = Storyboard::main();
    main.registerClass<SelectLanguageVC>();
    main.registerClass<OnboardVC>();
    main.registerClass<SideBarVC>();
    main.registerClass<RatePopupVC>();
}
