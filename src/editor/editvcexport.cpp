// The canvas rendered for export.
#include "editor/canvashiddenbackground.h"
#include "editor/editvc.h"
#include "editor/picturesize.h"
#include "platform/device.h"
#include "platform/imagedecoder.h"
#include "platform/log.h"
#include "platform/view/viewpainter.h"
#include "ui/keywindow.h"
#include "ui/vcroutes.h"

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

qreal EditVC::pictureScale() const
{
    const qreal screen = Device::screenScale() * m_stage->displayScale();
    const QSizeF points = m_editorView->bounds().size();
    if (!(points.width() > 0))
        return screen;
    const QSize exported = PictureSize::fit(points, exportScale()).pixels;
    return std::max(screen, exported.width() / points.width());
}

PictureSize::Fitted EditVC::exportPixels()
{
    if (View* root = m_editorView->rootView())
        root->layoutIfNeeded();
    return PictureSize::fit(m_editorView->bounds().size(), exportScale());
}

bool EditVC::renderExportImage(std::function<void(const QImage& image)> done)
{
    const CanvasHiddenBackground hidden(*m_editorView, kBackgroundTag, m_isTransparentBG);
    const PictureSize::Fitted fitted = exportPixels();
    const qreal scale = exportScale();
    const QSizeF points = m_editorView->bounds().size();
    if (fitted.reduced) {
        logLine(QStringLiteral("The export is %1 x %2 pixels: the template's %3 x %4 is scaled "
                               "down to %5 pixels a side and %6 megapixels at most, so that it "
                               "can be opened again.")
                    .arg(fitted.pixels.width())
                    .arg(fitted.pixels.height())
                    .arg(points.width() * scale, 0, 'f', 0)
                    .arg(points.height() * scale, 0, 'f', 0)
                    .arg(ImageDecoder::kMaxSide)
                    .arg(ImageDecoder::kMaxPixels / 1'000'000));
    }
    // The tree is copied here, on the interface thread, and drawn by the app's worker; the
    // image comes back on this thread. Restoring the background afterwards does not reach the
    // copy.
    return ViewPainter(ViewPainter::Transient::Exclude)
        .renderAsync(*m_editorView,
            fitted.pixels,
            this,
            std::move(done),
            {},
            QStringLiteral("the drawing of an export"));
}

void EditVC::readyWorkerForExport()
{
    // The first export of the canvas then finds the worker's memory backed and the canvas's
    // fonts loaded there; a save or an export asked meanwhile goes first.
    const CanvasHiddenBackground hidden(*m_editorView, kBackgroundTag, m_isTransparentBG);
    ViewPainter(ViewPainter::Transient::Exclude)
        .readyWorkerFor(*m_editorView, exportPixels().pixels);
}

void EditVC::downloadBtnTapped()
{
    // The drawing takes a moment: a second tap meanwhile must not open a second sheet.
    if (m_exportRendering || isDraftBusy())
        return;
    deselectAll();
    m_exportRendering = renderExportImage([this](const QImage& image) {
        m_exportRendering = false;
        // The sheet opens on the editor as the user left it: never over a sheet that came up
        // meanwhile, nor once the editor is leaving, when it would stay behind on its own.
        if (!hasAppeared() || currentPresenter() != this)
            return;
        VCRoutes::shared().openSaveImage(image);
    });
}
