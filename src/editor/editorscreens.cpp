#include "editor/editorscreens.h"

#include "editor/selectedstickervc.h"
#include "editor/stickervc.h"
#include "platform/ui/storyboard.h"

void registerEditorScreens()
{
    [[maybe_unused]] Storyboard& main = Storyboard::main();
    main.registerClass<StickerVC>(QStringLiteral("StickerVC"));
    main.registerClass<SelectedStickerVC>(QStringLiteral("SelectedStickerVC"));
}
