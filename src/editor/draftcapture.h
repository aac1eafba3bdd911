#pragma once

#include "model/viewdata.h"

#include <QList>

class View;

// The canvas as draft layers: one record per subview, back to front. The background is kept
// by its picture; a template picture or a sticker by its URL, a photo or a drawing by its
// picture. Transient views (handles, guides, the edit menu) are never captured. Besides the
// usual fields each record keeps the view's centre and untransformed size (and an element's
// content transform), and the first one the canvas size, so that a reopened canvas is exact.
[[nodiscard]] QList<ViewData> captureCanvasLayers(const View& canvas);
