#include "app/applaunch.h"

#include "app/appdelegate.h"
#include "app/appscreens.h"
#include "app/scenedelegate.h"
#include "app/startupchecks.h"
#include "browse/browsescreens.h"
#include "editor/editorscreens.h"
#include "platform/privatetempfiles.h"
#include "platform/ui/focusring.h"
#include "projects/projectsscreens.h"
#include "settings/settingsscreens.h"
#include "ui/uihooks.h"

std::unique_ptr<SceneDelegate> launchApp()
{
    if (!StartupChecks::run())
        return nullptr;
    // Shared and previewed copies never outlive a run, even one that ended in a crash.
    PrivateTempFiles::clear();
    installUiHooks();
    FocusRing::install();
    registerAppScreens();
    registerSettingsScreens();
    registerEditorScreens();
    registerBrowseScreens();
    registerProjectsScreens();
    AppDelegate::shared().didFinishLaunching();
    auto scene = std::make_unique<SceneDelegate>();
    scene->sceneWillConnect();
    return scene;
}
