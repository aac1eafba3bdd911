#pragma once

#include "editor/draftcapture.h"
#include "store/datamanager.h"
#include "store/objectid.h"

#include <QSize>

#include <functional>
#include <optional>

class QObject;
class View;

// Where a draft is stored: over the draft the editor was opened from, or as a new one.
struct DraftDestination
{
    std::optional<ObjectID> updating;
    bool isBGTransparent = false;
};

// What the save button does after the capture, without holding up the interface: the canvas's
// drawing and its records are taken at once (main thread only; later changes to the canvas do
// not reach the draft), then one job of the app's worker draws the preview of
// `previewPixels`, encodes the pictures, the preview and the layer list, and writes the draft
// to the store, so that a draft whose save has begun is stored whole also when the app quits
// meanwhile. A picture that cannot be encoded fails the save. `saved` gets how the save ended
// on the main thread, after the store's failure lines are printed, unless `context` is gone by
// then. Answers false once the app is quitting: nothing is saved and `saved` never runs.
bool saveDraftOnWorker(const View& canvas,
    QSize previewPixels,
    CapturedCanvas captured,
    const DraftDestination& destination,
    QObject* context,
    std::function<void(DataManager::DraftSaveResult result)> saved);
