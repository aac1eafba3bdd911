#include "editor/editorscreens.h"

#include "editor/editvc.h"
#include "editor/resetvc.h"
#include "editor/savedraftvc.h"
#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    Storyboard& main = Storyboard::main();
    main.registerClass<EditVC>(QStringLiteral("EditVC"));
    main.registerClass<ResetVC>(QStringLiteral("ResetVC"));
    main.registerClass<SaveDraftVC>(QStringLiteral("SaveDraftVC"));
}
