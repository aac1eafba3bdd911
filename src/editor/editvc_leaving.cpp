// Leaving the editor (with or without a draft) and starting over.
#include "app/vcroutes.h"
#include "editor/backgroundopacity.h"
#include "editor/canvashiddenbackground.h"
#include "editor/canvasstage.h"
#include "editor/draftcapture.h"
#include "editor/editmenu.h"
#include "editor/editvc.h"
#include "editor/undoredomanager.h"
#include "model/draftcoding.h"
#include "platform/assets.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/view/imageview.h"
#include "services/commonfunctions.h"
#include "store/datamanager.h"

void EditVC::backBtnTapped()
{
    UndoManager& undo = UndoRedoManager::shared().undoManager();
    if (undo.canUndo() || undo.canRedo()) {
        VCRoutes::shared().openSaveDraft(this);
        return;
    }
    leaveEditor();
}

// The editor leaves the way it came: popped when it was pushed, dismissed when presented.
void EditVC::leaveEditor()
{
    backgroundOpacity() = 1.0f;
    if (!m_isDraft && !m_isCustomTemplate) {
        if (NavigationController* nav = navigationController())
            nav->popViewController(Animated::Yes);
        return;
    }
    dismiss(Animated::Yes);
}

void EditVC::saveDraft()
{
    deselectAll();
    QImage preview;
    QList<ViewData> layers;
    {
        const CanvasHiddenBackground hidden(*m_editorView, kBackgroundTag, m_isTransparentBG);
        preview = CommonFunctions::shared().snapshotImage(*m_editorView);
        layers = captureCanvasLayers(*m_editorView);
    }
    // The design's own size, so that a reopened draft still exports at it.
    if (!layers.isEmpty() && m_templateSize.width() > 0 && m_templateSize.height() > 0)
        layers.front().templateSize = m_templateSize;
    const Expected<QByteArray> json = encodeDraft(layers);
    DataManager& store = DataManager::shared();
    const bool saved = m_isDraft
        ? store.updateDraft(m_draftObjectID, preview, json, m_isTransparentBG)
        : store.saveDraft(preview, json, m_isTransparentBG);
    if (!saved) {
        // The work stays on screen, so that nothing is lost.
        showSaveFailure();
        return;
    }
    leaveEditor();
}

void EditVC::showSaveFailure()
{
    CommonFunctions::shared().showToast(
        Assets::image(QStringLiteral("failed")), QStringLiteral("failedtosavedraft"));
}

void EditVC::exitEditor()
{
    leaveEditor();
}

void EditVC::resetTemplate()
{
    if (EditMenu::shared()->superview() == m_editorView.get())
        EditMenu::shared()->hideMenu();
    const auto subviews = m_editorView->subviews();
    for (const auto& subview : subviews)
        subview->removeFromSuperview();
    ++m_backgroundGeneration;
    UndoRedoManager::shared().undoManager().removeAllActions();
    updateUndoRedoButtons();
    prepareScreen();
    buildCanvas();
}
