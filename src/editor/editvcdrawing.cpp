// Drawing on the canvas. For now the draw tool only shows the drawing bar; its done and down
// buttons put the editor back as it was.
#include "editor/editvc.h"

void EditVC::setupDrawing()
{
    if (QWidget* bar = drawView())
        bar->show();
    if (QWidget* top = topView())
        top->hide();
}

void EditVC::finishDrawing()
{
    if (QWidget* bar = drawView())
        bar->hide();
    showTopView();
}

void EditVC::drawDownBtn()
{
    finishDrawing();
}
