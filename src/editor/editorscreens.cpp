#include "editor/editorscreens.h"

#include "editor/imagevc.h"
#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    [[maybe_unused]] Storyboard& main = Storyboard::main();
    main.registerClass<ImageVC>(QStringLiteral("ImageVC"));
}
