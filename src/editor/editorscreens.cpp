#include "editor/editorscreens.h"

#include "editor/backgroundvc.h"
#include "editor/imagevc.h"
#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    [[maybe_unused]] Storyboard& main = Storyboard::main();
    main.registerClass<BackgroundVC>(QStringLiteral("BackgroundVC"));
    main.registerClass<ImageVC>(QStringLiteral("ImageVC"));
}
