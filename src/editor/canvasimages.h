#pragma once

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>

class ImageView;
class QObject;

// How the canvas gets pictures from URLs: every background, template picture and sticker load
// of the editor goes through these two, so the editor speaks to the image cache in one place.
namespace CanvasImages {
using Completion = std::function<void(const QImage& image, bool ok)>;

// Loads `url` into `view` (no placeholder). A cached picture is set before this returns and
// `done` runs at once; otherwise both happen later on the main thread.
void load(const std::shared_ptr<ImageView>& view, const QUrl& url, Completion done = {});
// Delivers the picture of `url` to `done` without showing it anywhere (at once from the
// cache); nothing runs once `context` is gone.
void fetch(const QUrl& url, QObject* context, Completion done);
// The URL of the picture the view shows or is loading; empty when its image was set directly.
[[nodiscard]] QUrl shownUrl(const ImageView& view);
} // namespace CanvasImages
