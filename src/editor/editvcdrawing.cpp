// Drawing on the canvas: the draw tool lays a drawing surface over it; done turns the strokes
// into one selected picture element in the place where they were drawn, cancel throws them
// away. The strokes themselves never reach the undo stack, only the finished picture does.
#include "editor/drawingsession.h"
#include "editor/editvc.h"
#include "services/firebasemanager.h"

DrawingSession& EditVC::drawingSession()
{
    if (!m_drawingSession)
        m_drawingSession = new DrawingSession(this);
    return *m_drawingSession;
}

void EditVC::leaveDrawingMode()
{
    drawingSession().end();
    if (m_drawView)
        m_drawView->hide();
    showTopView();
}

void EditVC::setupDrawing()
{
    DrawingSession& session = drawingSession();
    if (session.isActive())
        return; // one surface at a time; the strokes on it stay
    if (!session.begin(canvasHost(), editorView()))
        return;
    if (QWidget* bar = drawView())
        bar->show();
    if (QWidget* top = topView())
        top->hide();
}

void EditVC::finishDrawing()
{
    DrawingSession& session = drawingSession();
    if (!session.isActive())
        return;
    // Without strokes nothing happens: the user may go on drawing or cancel.
    const std::optional<FinishedDrawing> finished = session.finishedDrawing(pictureScale());
    if (!finished)
        return;
    addImageElement(
        FirebaseManager::emptyFileURL(), true, false, finished->picture, finished->elementFrame);
    leaveDrawingMode();
}

void EditVC::drawDownBtn()
{
    leaveDrawingMode();
}
