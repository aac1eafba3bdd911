#include "app/firstwindowgeometry.h"

#include <algorithm>
#include <cmath>

QSize FirstWindowGeometry::fittedSize(QSize preferred, QSize available)
{
    if (preferred.isEmpty())
        return preferred;
    const QSize room = available - kFrameAllowance;
    if (room.width() <= 0 || room.height() <= 0)
        return preferred; // no usable screen size: leave the window to the window manager
    const double scale = std::min({ 1.0,
        double(room.width()) / preferred.width(),
        double(room.height()) / preferred.height() });
    if (scale >= 1.0)
        return preferred;
    return QSize(
        int(std::floor(preferred.width() * scale)), int(std::floor(preferred.height() * scale)));
}

QRect FirstWindowGeometry::geometry(QSize preferred, const QRect& availableArea)
{
    const QSize size = fittedSize(preferred, availableArea.size());
    QRect frame(QPoint(0, 0), size);
    if (!availableArea.isEmpty()) {
        frame.moveCenter(availableArea.center());
        // The title bar sits above the client area: keep it below the top of the free area.
        frame.moveTop(std::max(frame.top(), availableArea.top() + kFrameAllowance.height() / 2));
    }
    return frame;
}
