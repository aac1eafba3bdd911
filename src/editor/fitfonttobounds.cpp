#include "editor/fitfonttobounds.h"

#include "platform/view/label.h"

#include <optional>

void fitFontToBounds(Label& label)
{
    const QSizeF area = label.bounds().size();
    if (label.text().isEmpty() || area.width() <= 0 || area.height() <= 0)
        return;
    QFont font = label.font();
    std::optional<qreal> best;
    qreal low = 1.0;
    qreal high = 500.0;
    while (low <= high) {
        const qreal size = (low + high) / 2;
        font.setPointSizeF(size);
        const QSizeF measured = Label::measureText(label.text(), font, area.width());
        if (measured.width() <= area.width() && measured.height() <= area.height()) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    if (!best)
        return;
    font.setPointSizeF(*best);
    label.setFont(font);
}
