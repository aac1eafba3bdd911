/*
 * Checks the CanvasLayout helpers against hand-worked numbers: the scale from a template to the
 * editor's area, the scaled text frame and font, design font names, the photo, sticker and
 * tool-item frames, and an element's own size and centre recovered from its turned bounding box.
 * Each test calls one helper directly with fixed sizes and needs no editor or window.
 */
#include "editor/canvaslayout.h"
#include "model/imageinfo.h"
#include "model/textinfo.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace CanvasLayout;

// One row of the ratio table; an empty ratio means fitRatio is expected to give no ratio at all.
struct RatioCase
{
    const char* name;
    QSizeF templateSize;
    QSizeF area;
    std::optional<qreal> ratio;
};

// A failing row prints as its name.
void PrintTo(const RatioCase& c, std::ostream* out)
{
    *out << c.name;
}

class FitRatioTest : public ::testing::TestWithParam<RatioCase>
{ };

TEST_P(FitRatioTest, SmallerSideDecides)
{
    const RatioCase& c = GetParam();
    const std::optional<qreal> ratio = fitRatio(c.templateSize, c.area);
    // Presence is asserted first, so the dereferences below run only when both sides hold a value.
    ASSERT_EQ(ratio.has_value(), c.ratio.has_value());
    if (ratio) {
        EXPECT_DOUBLE_EQ(*ratio, *c.ratio);
    }
}

// The smaller of the two ratios wins: 1280 x 720 into 390 x 600 gives 390/1280 = 0.3046875 against
// 600/720 = 0.83, and 1080 x 1920 gives 600/1920 = 0.3125 against 390/1080 = 0.36. A zero or
// negative side yields no ratio.
INSTANTIATE_TEST_SUITE_P(Cases,
    FitRatioTest,
    ::testing::Values(
        RatioCase { "WideTemplateFitsTheWidth", { 1280, 720 }, { 390, 600 }, 0.3046875 },
        RatioCase { "TallTemplateFitsTheHeight", { 1080, 1920 }, { 390, 600 }, 0.3125 },
        RatioCase { "ZeroWidthKeepsTheRatio", { 0, 720 }, { 390, 600 }, std::nullopt },
        RatioCase { "ZeroHeightKeepsTheRatio", { 1280, 0 }, { 390, 600 }, std::nullopt },
        RatioCase { "NegativeSizeKeepsTheRatio", { -5, 720 }, { 390, 600 }, std::nullopt }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasLayoutTest, TextsAreFivePointsTallerWhateverTheRatio)
{
    TextInfo text;
    text.textX = 100;
    text.textY = 50;
    text.textWidth = 400;
    text.textHeight = 80;
    text.fontSize = 48;
    for (const qreal ratio : { 0.3046875, 1.0, 2.5 }) {
        const QRectF frame = textFrame(text, ratio);
        // At ratio 0.3046875 the frame is 121.875 wide and 80 × 0.3046875 + 5 = 29.375 tall: the
        // five extra points are not scaled.
        EXPECT_DOUBLE_EQ(frame.height(), 80 * ratio + 5) << ratio;
        EXPECT_DOUBLE_EQ(frame.width(), 400 * ratio) << ratio;
        EXPECT_DOUBLE_EQ(textSettings(text, ratio).fontSize, 48 * ratio) << ratio;
    }
}

TEST(CanvasLayoutTest, DesignTextSettings)
{
    TextInfo text;
    text.textCharacters = QStringLiteral("Hello");
    text.fontFamily = QStringLiteral("Open Sans");
    text.fontStyle = QStringLiteral("Bold");
    text.color = QColor(10, 20, 30);
    text.textAlignHorizontal = TextAlignment::Center;
    const TextData settings = textSettings(text, 1.0);
    EXPECT_EQ(settings.fontName, QStringLiteral("OpenSans-Bold"));
    EXPECT_EQ(settings.textColor, QColor(10, 20, 30));
    EXPECT_EQ(settings.alignment, TextAlignment::Center);
    EXPECT_FALSE(
        settings.isBackground || settings.isBold || settings.isUnderline || settings.isUpperCase);
    // The family loses its spaces and joins the style with a hyphen; the style keeps its own
    // spaces, and an empty style leaves the family alone.
    EXPECT_EQ(designFontName(QStringLiteral("Inter"), QString()), QStringLiteral("Inter"));
    EXPECT_EQ(designFontName(QStringLiteral("Bebas Neue Pro"), QStringLiteral("Semi Bold")),
        QStringLiteral("BebasNeuePro-Semi Bold"));
}

TEST(CanvasLayoutTest, PhotoFillsOneDirectionAndIsCentredInTheOther)
{
    const QSizeF canvas(400, 200);
    // 800 x 200 scaled to the 400 width is 100 tall and sits at y = (200 − 100) / 2 = 50; 100 x
    // 200 fills the height and sits at x = 150. A zero size collapses to the canvas centre.
    EXPECT_EQ(pickedImageFrame(canvas, QSizeF(800, 200)), QRectF(0, 50, 400, 100)); // wider
    EXPECT_EQ(pickedImageFrame(canvas, QSizeF(100, 200)), QRectF(150, 0, 100, 200)); // taller
    EXPECT_EQ(pickedImageFrame(canvas, QSizeF(0, 0)), QRectF(200, 100, 0, 0));
}

TEST(CanvasLayoutTest, StickerIsAlways150PointsCentred)
{
    EXPECT_EQ(stickerFrame(QSizeF(400, 200)), QRectF(125, 25, 150, 150));
    // The 150-point square is not clamped: on a 100-point canvas its origin is (100 − 150) / 2 =
    // −25.
    EXPECT_EQ(stickerFrame(QSizeF(100, 100)), QRectF(-25, -25, 150, 150));
}

TEST(CanvasLayoutTest, ToolItemsShareTheWidthLessEightEach)
{
    // 400 / 5 − 8 = 72 per item; zero items give an empty size.
    EXPECT_EQ(toolItemSize(QSizeF(400, 80), 5), QSizeF(72, 80));
    EXPECT_EQ(toolItemSize(QSizeF(400, 80), 0), QSizeF());
}

TEST(CanvasLayoutTest, OwnSizeComesBackFromTheBoxAndTheTurn)
{
    for (const qreal degrees : { 0.0, 30.0, 90.0, 120.0, -75.0 }) {
        // The turn carries a (3, −2) shift, so the box is centred at (203, 98); the expected
        // centre (200, 100) shows that shift is taken off again.
        const QTransform turn = QTransform().rotate(degrees) * QTransform::fromTranslate(3, -2);
        const QSizeF size(120, 40);
        const QPointF center(200, 100);
        const QRectF box = (QTransform::fromTranslate(-size.width() / 2, -size.height() / 2) * turn
            * QTransform::fromTranslate(center.x(), center.y()))
                               .mapRect(QRectF(QPointF(0, 0), size));
        const std::optional<Geometry> geometry = untransformedGeometry(box, turn);
        ASSERT_TRUE(geometry.has_value()) << degrees;
        EXPECT_NEAR(geometry->size.width(), 120, 1e-6) << degrees;
        EXPECT_NEAR(geometry->size.height(), 40, 1e-6) << degrees;
        EXPECT_NEAR(geometry->center.x(), 200, 1e-9) << degrees;
        EXPECT_NEAR(geometry->center.y(), 100, 1e-9) << degrees;
    }
    // At 45 degrees every proportion gives the same box: nothing to tell.
    EXPECT_FALSE(untransformedGeometry(QRectF(0, 0, 100, 100), QTransform().rotate(45)));
}
