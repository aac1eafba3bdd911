#include "editor/canvashiddenbackground.h"

#include "platform/view/imageview.h"

CanvasHiddenBackground::CanvasHiddenBackground(const View& canvas, int tag, bool hide)
{
    if (!hide)
        return;
    for (const auto& subview : canvas.subviews()) {
        if (subview->tag() == tag && dynamic_cast<ImageView*>(subview.get())) {
            m_views.emplace_back(subview, subview->isHidden());
            subview->setHidden(true);
        }
    }
}

CanvasHiddenBackground::~CanvasHiddenBackground()
{
    for (const auto& [view, wasHidden] : m_views)
        view->setHidden(wasHidden);
}
