#include "platform/ui/alphablur.h"

#include <QImage>

#include <algorithm>
#include <vector>

void blurAlpha(QImage& image, int radius)
{
    if (radius < 1)
        return;
    const int width = image.width();
    const int height = image.height();
    std::vector<int> line(static_cast<size_t>(std::max(width, height)));
    auto pass = [&](bool horizontal) {
        const int count = horizontal ? height : width;
        const int length = horizontal ? width : height;
        for (int i = 0; i < count; ++i) {
            auto alphaAt = [&](int j) -> uchar& {
                const int x = horizontal ? j : i;
                const int y = horizontal ? i : j;
                return reinterpret_cast<uchar*>(image.scanLine(y))[x * 4 + 3];
            };
            for (int j = 0; j < length; ++j)
                line[static_cast<size_t>(j)] = alphaAt(j);
            int sum = 0;
            for (int j = -radius; j <= radius; ++j)
                sum += line[static_cast<size_t>(std::clamp(j, 0, length - 1))];
            for (int j = 0; j < length; ++j) {
                alphaAt(j) = static_cast<uchar>(sum / (2 * radius + 1));
                sum += line[static_cast<size_t>(std::min(j + radius + 1, length - 1))];
                sum -= line[static_cast<size_t>(std::max(j - radius, 0))];
            }
        }
    };
    for (int i = 0; i < 3; ++i) {
        pass(true);
        pass(false);
    }
}
