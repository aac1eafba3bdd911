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
    main.registerClass<HomeVC>(QStringLiteral("HomeVC"));
    main.registerClass<SearchVC>(QStringLiteral("SearchVC"));
    main.registerClass<SeeAllVC>(QStringLiteral("SeeAllVC"));
    main.registerClass<DownloadVC>(QStringLiteral("DownloadVC"));
    main.registerClass<NewProjectVC>(QStringLiteral("NewProjectVC"));
}
