#include "browse/browsescreens.h"

#include "platform/ui/storyboard.h"

void registerBrowseScreens()
{
    [[maybe_unused]] Storyboard& main = Storyboard::main();
}
