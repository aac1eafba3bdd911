#include "editor/canvasimages.h"

#include "platform/mainqueue.h"
#include "platform/view/imageview.h"

#include <QImageReader>

#include <utility>

namespace CanvasImages {
void load(const std::shared_ptr<ImageView>& view, const QUrl& url, Completion done)
{
    if (!view)
        return;
    view->setImageUrl(url);
    // Only the app's own pictures are read here; anything else stays empty for now.
    QImage image;
    if (url.scheme() == QLatin1String("qrc"))
        image = QImageReader(QLatin1Char(':') + url.path()).read();
    else if (url.isLocalFile() && !url.toLocalFile().isEmpty())
        image = QImageReader(url.toLocalFile()).read();
    const bool ok = !image.isNull();
    if (ok)
        view->setImage(image);
    if (done)
        MainQueue::async([done = std::move(done), image, ok] { done(image, ok); });
}

QUrl shownUrl(const ImageView& view)
{
    return view.imageUrl();
}
} // namespace CanvasImages
