// Leaving the editor (with or without a draft) and starting over.
#include "editor/backgroundopacity.h"
#include "editor/canvashiddenbackground.h"
#include "editor/canvasstage.h"
#include "editor/draftcapture.h"
#include "editor/draftsave.h"
#include "editor/editmenu.h"
#include "editor/editvc.h"
#include "editor/undoredomanager.h"
#include "platform/assets.h"
#include "platform/device.h"
#include "platform/ui/navigationcontroller.h"
#include "platform/view/imageview.h"
#include "services/commonfunctions.h"
#include "ui/loader.h"
#include "ui/vcroutes.h"

#include <algorithm>
#include <cmath>

void EditVC::backBtnTapped()
{
    // The editor leaves once the draft being saved is stored and its pictures are read; while
    // the export is drawn it stays for the export sheet, which would otherwise open over a
    // closed editor.
    if (isDraftBusy() || m_exportRendering)
        return;
    if (hasUnsavedChanges()) {
        VCRoutes::shared().openSaveDraft(this);
        return;
    }
    leaveEditor();
}

bool EditVC::hasUnsavedChanges() const
{
    const UndoManager& undo = UndoRedoManager::shared().undoManager();
    return !m_draftSaving && !m_leaving && (undo.canUndo() || undo.canRedo());
}

// The editor leaves the way it came: popped when it was pushed, dismissed when presented.
void EditVC::leaveEditor()
{
    m_leaving = true;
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
    // The draft is being made: a second save meanwhile would store it twice; one made before
    // its pictures are read would store it without them.
    if (isDraftBusy())
        return;
    deselectAll();
    if (View* root = m_editorView->rootView())
        root->layoutIfNeeded();
    // The records and the canvas's drawing are taken now, while the background is hidden; the
    // preview is drawn from that copy and everything encoded and stored by the app's worker.
    const CanvasHiddenBackground hidden(*m_editorView, kBackgroundTag, m_isTransparentBG);
    CapturedCanvas captured = captureCanvasRecords(*m_editorView);
    // The design's own size, so that a reopened draft still exports at it.
    if (!captured.layers.isEmpty() && m_templateSize.width() > 0 && m_templateSize.height() > 0)
        captured.layers.front().templateSize = m_templateSize;
    DraftDestination destination;
    if (m_isDraft)
        destination.updating = m_draftObjectID;
    destination.isBGTransparent = m_isTransparentBG;
    const bool started = saveDraftOnWorker(*m_editorView,
        previewPixelSize(),
        std::move(captured),
        destination,
        this,
        [this](DataManager::DraftSaveResult result) { draftCommitted(result); });
    // Not once the app is quitting: then the editor goes with it.
    if (started)
        setDraftSaving(true);
}

QSize EditVC::previewPixelSize() const
{
    const qreal scale = Device::screenScale();
    const QSizeF points = m_editorView->bounds().size();
    return QSize(std::max(1, static_cast<int>(std::ceil(points.width() * scale))),
        std::max(1, static_cast<int>(std::ceil(points.height() * scale))));
}

// Until the store answers, what the user does could not reach the draft, and leaving would
// drop it: the canvas, the bars and their keys take nothing, and the loader says why.
void EditVC::setDraftSaving(bool saving)
{
    m_draftSaving = saving;
    holdInputWhileBusy();
}

// Until a reopened draft's pictures are read, a save would store the draft without them.
void EditVC::setDraftReading(bool reading)
{
    m_draftReading = reading;
    holdInputWhileBusy();
}

void EditVC::holdInputWhileBusy()
{
    const bool busy = isDraftBusy();
    const QList<QWidget*> inputs = { m_canvasHost, m_topView, m_bottomView, m_drawView };
    for (QWidget* input : inputs) {
        if (input)
            input->setEnabled(!busy);
    }
    if (busy)
        Loader::shared().showLoader(std::nullopt, IndicatorTypes::ballRotateChase);
    else
        Loader::shared().hideLoader();
}

// The editor leaves once the draft is stored; a failed save keeps the work on screen and says
// why, naming a full disk.
void EditVC::draftCommitted(DataManager::DraftSaveResult result)
{
    setDraftSaving(false);
    emit draftSaveEnded(result == DataManager::DraftSaveResult::Saved);
    switch (result) {
    case DataManager::DraftSaveResult::Saved:
        leaveEditor();
        return;
    case DataManager::DraftSaveResult::DiskFull:
        showSaveFailure(QStringLiteral("failedtosavedraftdiskfull"));
        return;
    case DataManager::DraftSaveResult::Failed:
        break;
    }
    showSaveFailure(QStringLiteral("failedtosavedraft"));
}

void EditVC::showSaveFailure(const QString& messageKey)
{
    CommonFunctions::shared().showToast(Assets::image(QStringLiteral("failed")), messageKey);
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
