#pragma once

class QImage;

// Blurs the alpha channel of a 32-bit image in place: three box blurs of the given radius in
// each direction, which come close to a Gaussian blur. Soft shadows are drawn from it.
void blurAlpha(QImage& image, int radius);
