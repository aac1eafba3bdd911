// The canvas rendered for export.
#include "app/vcroutes.h"
#include "editor/editvc.h"
#include "platform/device.h"
#include "platform/view/imageview.h"
#include "platform/view/viewpainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

qreal EditVC::exportScale() const
{
    // The template's own pixels, whatever the window's size: the canvas is that template
    // scaled to fit the screen.
    const qreal canvasWidth = m_editorView->bounds().width();
    if (m_templateSize.width() > 0 && canvasWidth > 0)
        return m_templateSize.width() / canvasWidth;
    return Device::screenScale();
}

void EditVC::renderExportImage(std::function<void(const QImage& image)> done)
{
    const std::shared_ptr<ImageView> background = backgroundView();
    const bool hideBackground = background && m_isTransparentBG;
    const bool wasHidden = background && background->isHidden();
    if (hideBackground)
        background->setHidden(true);
    if (View* root = m_editorView->rootView())
        root->layoutIfNeeded();
    const qreal scale = exportScale();
    const QSizeF points = m_editorView->bounds().size();
    const QSize pixels(std::max(1, static_cast<int>(std::lround(points.width() * scale))),
        std::max(1, static_cast<int>(std::lround(points.height() * scale))));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHints(
            QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
        painter.scale(pixels.width() / std::max(points.width(), 1e-9),
            pixels.height() / std::max(points.height(), 1e-9));
        ViewPainter(ViewPainter::Transient::Exclude).paintBounds(painter, *m_editorView);
    }
    if (hideBackground)
        background->setHidden(wasHidden);
    done(image);
}

void EditVC::downloadBtnTapped()
{
    deselectAll();
    renderExportImage([](const QImage& image) { VCRoutes::shared().openSaveImage(image); });
}
