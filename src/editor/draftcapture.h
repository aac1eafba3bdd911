#pragma once

#include "model/viewdata.h"
#include "platform/expected.h"

#include <QImage>
#include <QList>

#include <utility>
#include <vector>

class View;
struct TextData;

// A text element's settings in a draft's notation and back, side by side so that a field is
// kept both ways or not at all. Colours are written as text ("" for none or clear); a record
// without its label reads as an empty text in the draft's default font.
[[nodiscard]] LabelData draftLabelData(const TextData& settings);
[[nodiscard]] TextData draftTextSettings(const std::optional<LabelData>& label);

// The canvas as draft layers: one record per subview, back to front. The background is kept
// by its picture; a template picture or a sticker by its URL, a photo or a drawing by its
// picture. Transient views (handles, guides, the edit menu) are never captured. Besides the
// usual fields each record keeps the view's centre and untransformed size (and an element's
// content transform), and the first one the canvas size, so that a reopened canvas is exact.
[[nodiscard]] QList<ViewData> captureCanvasLayers(const View& canvas);

// The same records with the pictures still undecided: each picture is kept with the index of
// its record, and encodePictures fills in the PNG bytes later, on any thread. It answers why a
// picture could not be encoded; its record is then left without bytes.
struct CapturedCanvas
{
    QList<ViewData> layers;
    std::vector<std::pair<qsizetype, QImage>> pictures;
};
[[nodiscard]] CapturedCanvas captureCanvasRecords(const View& canvas);
[[nodiscard]] Status encodePictures(CapturedCanvas& captured);
