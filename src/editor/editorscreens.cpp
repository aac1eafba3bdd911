#include "editor/editorscreens.h"

#include "editor/layersvc.h"
#include "editor/textvc.h"
#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    Storyboard& main = Storyboard::main();
    main.registerClass<TextVC>(QStringLiteral("TextVC"));
    main.registerClass<LayersVC>(QStringLiteral("LayersVC"));
}
