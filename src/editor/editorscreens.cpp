#include "editor/editorscreens.h"

#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    [[maybe_unused]] Storyboard& main = Storyboard::main();
}
