/*
 * Registers the two projects screens with the main storyboard so that it can build them by class.
 */
#include "projects/projectsscreens.h"

#include "platform/ui/storyboard.h"
#include "projects/myprojectvc.h"
#include "projects/saveimagevc.h"

void registerProjectsScreens()
{
    Storyboard& main = Storyboard::main();
    main.registerClass<MyProjectVC>();
    main.registerClass<SaveImageVC>();
}
