#include "editor/textfit.h"

#include "editor/canvaslayout.h"
#include "editor/textattributes.h"
#include "platform/view/label.h"

#include <algorithm>
#include <cmath>

namespace TextFit {
Result fitNewText(const TextData& settings, QSizeF canvas)
{
    const QString text = TextAttributes::shownText(settings);
    const qreal width = canvas.width();
    const qreal height = canvas.height();
    qreal size = std::isfinite(settings.fontSize) ? std::min(settings.fontSize, kLargestSize)
                                                  : kSmallestSize;
    QSizeF measured;
    // Measured in the face the new element shows: a bold text whose font has no bold face is
    // shown in the bold system font, which may be far wider than the font's own face.
    TextData measuring = settings;
    for (;;) {
        const qreal measuredAt = std::max(size, kSmallestSize);
        measuring.fontSize = measuredAt;
        const QFont font = TextAttributes::fontFor(measuring, TextAttributes::FontRule::NewText);
        measured = Label::measureText(text, font, width);
        size = measuredAt - 1;
        const bool fits = !(width < measured.width()) && !(height < measured.height());
        // A text that does not fit even at the smallest size keeps that size.
        if (fits || measuredAt <= kSmallestSize)
            break;
    }
    Result result;
    result.fontSize = std::max(size, kSmallestSize);
    const QSizeF box(std::min(width, measured.width() + kPadding),
        std::min(height, measured.height() + kPadding));
    result.frame = CanvasLayout::centred(canvas, box);
    return result;
}
} // namespace TextFit
