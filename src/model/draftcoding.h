#pragma once

#include "model/viewdata.h"
#include "platform/expected.h"

#include <QByteArray>
#include <QList>

// The JSON form of a draft: an array of layer objects whose keys are the field names of
// ViewData, LabelData and ImageViewData. Geometry is written as arrays (a rectangle as
// [[x, y], [width, height]], a size as [width, height], a transform as [a, b, c, d, tx, ty]),
// binary data as padded standard Base64, a URL as its full text (which reads back to the same
// URL however often it is written and read). A field without a value is left out, never
// written as null. The output is compact UTF-8.
//
// Both directions succeed or fail as a whole; the error says which layer and key is at fault.

// Fails on a number that is not finite: JSON cannot hold it, and a draft written with a null
// in its place could never be read again.
[[nodiscard]] Expected<QByteArray> encodeDraft(const QList<ViewData>& layers);

// Fails when the top level is not an array, a layer is not an object, a required key is
// missing or null, a value is of the wrong kind, `imageData` is not valid Base64 or
// `imageSrc` does not parse as a URL. Keys that no record names are ignored.
[[nodiscard]] Expected<QList<ViewData>> decodeDraft(const QByteArray& json);
