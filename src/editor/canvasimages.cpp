#include "editor/canvasimages.h"

#include "platform/imageloader.h"
#include "platform/view/imageview.h"

#include <utility>

namespace CanvasImages {
void load(const std::shared_ptr<ImageView>& view, const QUrl& url, Completion done)
{
    if (!view)
        return;
    ImageLoader::shared().setImage(view, url, QImage(), std::move(done));
}

void fetch(const QUrl& url, QObject* context, Completion done)
{
    ImageLoader::shared().load(url, context, std::move(done));
}

QUrl shownUrl(const ImageView& view)
{
    return view.imageUrl();
}
} // namespace CanvasImages
