#pragma once

#include <QImage>
#include <QUrl>

#include <functional>
#include <memory>

class ImageView;

// How the canvas gets pictures from URLs: every background, template picture and sticker load
// of the editor goes through these two, so the editor speaks to the image cache in one place.
namespace CanvasImages {
using Completion = std::function<void(const QImage& image, bool ok)>;

// Loads `url` into `view` (no placeholder). A cached picture is set before this returns and
// `done` runs at once; otherwise both happen later on the main thread.
void load(const std::shared_ptr<ImageView>& view, const QUrl& url, Completion done = {});
// The URL of the picture the view shows or is loading; empty when its image was set directly.
[[nodiscard]] QUrl shownUrl(const ImageView& view);
} // namespace CanvasImages
