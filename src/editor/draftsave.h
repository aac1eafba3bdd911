#pragma once

#include "editor/draftcapture.h"
#include "platform/expected.h"
#include "store/objectid.h"

#include <QByteArray>
#include <QSize>

#include <functional>
#include <optional>

class QObject;
class View;

// A draft as the store takes it: the preview's bytes (nothing when it could not be encoded)
// and the JSON of the layer list.
struct EncodedDraft
{
    std::optional<QByteArray> preview;
    Expected<QByteArray> layers;
};

// Makes a draft without holding up the interface: the canvas's drawing and its records are
// taken at once (main thread only; later changes to the canvas do not reach the draft), then
// the preview of `previewPixels` is drawn and everything encoded on pooled threads. `done` runs
// on the main thread unless `context` is gone by then.
void encodeDraftOffThread(const View& canvas,
    QSize previewPixels,
    CapturedCanvas captured,
    QObject* context,
    std::function<void(const EncodedDraft& draft)> done);

// Where a draft is stored: over the draft the editor was opened from, or as a new one.
struct DraftDestination
{
    std::optional<ObjectID> updating;
    bool isBGTransparent = false;
};

// What the save button does after the capture: the draft encoded as above, then written by the
// store on a pooled thread. `saved` runs on the main thread once the draft is committed or has
// failed (the store prints why), unless `context` is gone by then.
void saveDraftOffThread(const View& canvas,
    QSize previewPixels,
    CapturedCanvas captured,
    const DraftDestination& destination,
    QObject* context,
    std::function<void(bool saved)> saved);
