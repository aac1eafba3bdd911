#pragma once

#include <QImage>
#include <QSize>
#include <QUrl>

#include <functional>
#include <memory>

class ImageView;
class QObject;

// How the canvas gets pictures from URLs: every background, template picture and sticker load
// of the editor goes through these two, so the editor speaks to the image cache in one place.
// `cover` is the export's pixel size: a larger picture is decoded down to the smallest size that
// still covers it, which the canvas shows and the export draws alike.
namespace CanvasImages {
using Completion = std::function<void(const QImage& image, bool ok)>;

// Loads `url` into `view` (no placeholder). A cached picture is set before this returns and
// `done` runs at once; otherwise both happen later on the main thread.
void load(
    const std::shared_ptr<ImageView>& view, const QUrl& url, QSize cover, Completion done = {});
// Delivers the picture of `url` to `done` without showing it anywhere (at once from the
// cache); nothing runs once `context` is gone.
void fetch(const QUrl& url, QSize cover, QObject* context, Completion done);
// The URL of the picture the view shows or is loading; empty when its image was set directly.
[[nodiscard]] QUrl shownUrl(const ImageView& view);
} // namespace CanvasImages
