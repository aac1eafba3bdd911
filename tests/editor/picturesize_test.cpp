/*
 * Checks PictureSize::fit, which turns a canvas in points and an export scale in pixels per point
 * into a pixel size and a flag for whether it had to shrink. Each case states the expected pixels
 * and flag. Every result is also held to ImageDecoder's side and pixel limits, and reduced results
 * must keep the canvas proportions.
 */
#include "editor/picturesize.h"
#include "platform/imagedecoder.h"

#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace {
struct SizeCase
{
    const char* name;
    QSizeF canvas; // points
    qreal scale; // export pixels per point
    QSize pixels;
    bool reduced;
};

void PrintTo(const SizeCase& c, std::ostream* out)
{
    *out << c.name;
}

class PictureSizeTest : public ::testing::TestWithParam<SizeCase>
{ };
} // namespace

// Every export can be opened again: it stays within what the image decoder reads.
TEST_P(PictureSizeTest, StaysWithinWhatTheDecoderReadsAndKeepsItsProportions)
{
    const SizeCase& c = GetParam();
    const PictureSize::Fitted fitted = PictureSize::fit(c.canvas, c.scale);
    EXPECT_EQ(fitted.pixels, c.pixels);
    EXPECT_EQ(fitted.reduced, c.reduced);
    EXPECT_LE(fitted.pixels.width(), ImageDecoder::kMaxSide);
    EXPECT_LE(fitted.pixels.height(), ImageDecoder::kMaxSide);
    // Widened to qint64 so the product is taken without int overflow before it is compared with
    // the pixel limit.
    EXPECT_LE(qint64(fitted.pixels.width()) * fitted.pixels.height(), ImageDecoder::kMaxPixels);
    if (c.reduced) {
        // A tolerance of 2 / height lets the width stray up to two pixels from the exact
        // proportion through rounding; for 12000 x 240 the ratio 50 must match 390 / 7.8 = 50
        // within 2/240.
        EXPECT_NEAR(qreal(fitted.pixels.width()) / fitted.pixels.height(),
            c.canvas.width() / c.canvas.height(),
            2.0 / fitted.pixels.height());
    }
}

// 400 x 30 by 100 x 30 gives 12000 x 3000 unreduced, so the side limit admits 12000. A 20000-pixel
// square side is reduced to 6928 x 6928, and scales of 1e30 or infinity land on that same size.
INSTANTIATE_TEST_SUITE_P(Cases,
    PictureSizeTest,
    ::testing::Values(
        SizeCase { "TemplateSizeAsItIs", { 390, 219.375 }, 1280 / 390.0, { 1280, 720 }, false },
        SizeCase { "LargestSideExactlyAtTheLimit", { 400, 100 }, 30, { 12000, 3000 }, false },
        SizeCase { "SquareBeyondTheAreaLimit", { 390, 390 }, 20000 / 390.0, { 6928, 6928 }, true },
        SizeCase { "HugeSquare", { 390, 390 }, 100000 / 390.0, { 6928, 6928 }, true },
        SizeCase { "WideBeyondTheSideLimit", { 390, 7.8 }, 100000 / 390.0, { 12000, 240 }, true },
        SizeCase { "TallBeyondTheSideLimit", { 10, 500 }, 40, { 240, 12000 }, true },
        SizeCase { "BeyondAnyIntegerStillFits", { 390, 390 }, 1e30, { 6928, 6928 }, true },
        SizeCase { "EndlessScaleStillFits",
            { 390, 390 },
            std::numeric_limits<qreal>::infinity(),
            { 6928, 6928 },
            true },
        SizeCase { "TinyCanvasIsOnePixelAtLeast", { 0.1, 0.1 }, 1, { 1, 1 }, false }),
    [](const auto& info) { return std::string(info.param.name); });
