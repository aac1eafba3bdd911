#include "projects/projectsscreens.h"

#include "platform/ui/storyboard.h"

void registerProjectsScreens()
{
    [[maybe_unused]] Storyboard& main = Storyboard::main();
}
