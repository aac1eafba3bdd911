#include "editor/editorscreens.h"

#include "editor/backgroundvc.h"
#include "editor/editvc.h"
#include "editor/imagevc.h"
#include "editor/layersvc.h"
#include "editor/resetvc.h"
#include "editor/savedraftvc.h"
#include "editor/selectedstickervc.h"
#include "editor/stickervc.h"
#include "editor/textvc.h"
#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    Storyboard& main = Storyboard::main();
    main.registerClass<EditVC>(QStringLiteral("EditVC"));
    main.registerClass<ResetVC>(QStringLiteral("ResetVC"));
    main.registerClass<SaveDraftVC>(QStringLiteral("SaveDraftVC"));
    main.registerClass<TextVC>(QStringLiteral("TextVC"));
    main.registerClass<LayersVC>(QStringLiteral("LayersVC"));
    main.registerClass<StickerVC>(QStringLiteral("StickerVC"));
    main.registerClass<SelectedStickerVC>(QStringLiteral("SelectedStickerVC"));
    main.registerClass<BackgroundVC>(QStringLiteral("BackgroundVC"));
    main.registerClass<ImageVC>(QStringLiteral("ImageVC"));
}
