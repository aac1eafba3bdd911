#include "editor/canvasimages.h"

#include "platform/imageloader.h"
#include "platform/view/imageview.h"

#include <utility>

namespace CanvasImages {
void load(const std::shared_ptr<ImageView>& view, const QUrl& url, QSize cover, Completion done)
{
    if (!view)
        return;
    ImageLoader::shared().setImage(view, url, QImage(), std::move(done), cover);
}

void fetch(const QUrl& url, QSize cover, QObject* context, Completion done)
{
    ImageLoader::shared().load(url, context, std::move(done), cover);
}

QUrl shownUrl(const ImageView& view)
{
    return view.imageUrl();
}
} // namespace CanvasImages
