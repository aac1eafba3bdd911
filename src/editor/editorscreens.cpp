/*
 * Registers the nine editor screens with the main storyboard by their types, so that the router
 * can later create each of them from its class name.
 */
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
    main.registerClass<EditVC>();
    main.registerClass<ResetVC>();
    main.registerClass<SaveDraftVC>();
    main.registerClass<TextVC>();
    main.registerClass<LayersVC>();
    main.registerClass<StickerVC>();
    main.registerClass<SelectedStickerVC>();
    main.registerClass<BackgroundVC>();
    main.registerClass<ImageVC>();
}
