#pragma once

class QImage;

// Whether every pixel of the image is fully opaque, so it can be stored without alpha.
[[nodiscard]] bool isOpaque(const QImage& image);
