#pragma once

#include "model/frame.h"
#include "model/templatedata.h"
#include "platform/expected.h"

#include <QString>

#include <functional>

struct TemplateSelection;

// The way from a catalogue template's design file in the documents folder to the editor's
// record: read, decoded, its fonts made available, converted. The caller reads the selection
// once and hands it to every step.
namespace TemplateDesign {

// Makes the design's fonts available; the completion runs once, on the main thread (at once
// when nothing has to be downloaded).
using FontInstaller =
    std::function<void(const Frame& frame, std::function<void(bool success)> completion)>;
using Completion = std::function<void(const Expected<TemplateData>& record)>;

// The stored design file of the selection, decoded; why not when it is missing, unreadable or
// not a design within the bounds of a downloaded one.
[[nodiscard]] Expected<Frame> read(const std::optional<TemplateSelection>& selected);
// The same on a pooled thread, for the way to the editor: a design file of megabytes takes far
// longer to decode than a turn of the event loop. The completion runs later, on the main
// thread.
void readInBackground(const std::optional<TemplateSelection>& selected,
    std::function<void(Expected<Frame> frame)> completion);

// Makes the fonts of the design available, then reports the editor's record of it, or why
// not, on the main thread.
void prepare(Frame frame,
    const std::optional<TemplateSelection>& selected,
    const FontInstaller& installFonts,
    const Completion& completion);

// Removes the stored design file of the selection, so that its record no longer counts.
void discard(const std::optional<TemplateSelection>& selected);

} // namespace TemplateDesign
