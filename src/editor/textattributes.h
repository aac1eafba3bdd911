#pragma once

#include "model/textdata.h"

#include <QFont>

class Label;

// How a text element's label is made from its settings, and read back from a label.
namespace TextAttributes {
// A new text takes the bold system font when its family has no "-Bold" face; an edited or
// restored one makes its own family bold instead.
enum class FontRule { NewText, EditOrRestore };

// The shown font: `fontName` (with "-Bold" when bold) at `fontSize`, with the fallbacks of
// the rule; an unknown name gives the system font.
[[nodiscard]] QFont fontFor(const TextData& settings, FontRule rule);
// The colour of the box behind the text: the chosen colour, light grey for a clear one while
// the box is on, clear without the box.
[[nodiscard]] QColor boxColor(const TextData& settings);
// The text as shown: upper case when asked.
[[nodiscard]] QString shownText(const TextData& settings);
// Sets text, font, colour, box, alignment, underline and unlimited lines on the label.
void apply(Label& label, const TextData& settings, FontRule rule);
// The settings read from a label (the text as shown, the font by the name of its face, a
// bold face included), as a draft records them.
[[nodiscard]] TextData settingsOf(const Label& label);
// The settings the text tool edits: as settingsOf(), except that a bold text names its plain
// font, bold being the flag ("DejaVuSans" and bold, not "DejaVuSans-Bold").
[[nodiscard]] TextData editSettingsOf(const Label& label);
} // namespace TextAttributes
