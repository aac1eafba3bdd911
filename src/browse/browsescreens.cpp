#include "browse/browsescreens.h"

#include "browse/downloadvc.h"
#include "browse/homevc.h"
#include "browse/newprojectvc.h"
#include "browse/searchvc.h"
#include "browse/seeallvc.h"
#include "platform/ui/storyboard.h"

void registerBrowseScreens()
{
    Storyboard& main = Storyboard::main();
    main.registerClass<HomeVC>();
    main.registerClass<SearchVC>();
    main.registerClass<SeeAllVC>();
    main.registerClass<DownloadVC>();
    main.registerClass<NewProjectVC>();
}
