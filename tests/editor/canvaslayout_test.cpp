#include "editor/canvaslayout.h"
#include "model/imageinfo.h"
#include "model/textinfo.h"

#include <gtest/gtest.h>

using namespace CanvasLayout;

struct RatioCase
{
    const char* name;
    QSizeF templateSize;
    QSizeF area;
    std::optional<qreal> ratio;
};

class FitRatioTest : public ::testing::TestWithParam<RatioCase>
{ };

TEST_P(FitRatioTest, SmallerSideDecides)
{
    const RatioCase& c = GetParam();
    const std::optional<qreal> ratio = fitRatio(c.templateSize, c.area);
    ASSERT_EQ(ratio.has_value(), c.ratio.has_value());
    if (ratio) {
        EXPECT_DOUBLE_EQ(*ratio, *c.ratio);
    }
}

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
    EXPECT_EQ(designFontName(QStringLiteral("Inter"), QString()), QStringLiteral("Inter"));
    EXPECT_EQ(designFontName(QStringLiteral("Bebas Neue Pro"), QStringLiteral("Semi Bold")),
        QStringLiteral("BebasNeuePro-Semi Bold"));
}

TEST(CanvasLayoutTest, PhotoFillsOneDirectionAndIsCentredInTheOther)
{
    const QSizeF canvas(400, 200);
    EXPECT_EQ(pickedImageFrame(canvas, QSizeF(800, 200)), QRectF(0, 50, 400, 100)); // wider
    EXPECT_EQ(pickedImageFrame(canvas, QSizeF(100, 200)), QRectF(150, 0, 100, 200)); // taller
    EXPECT_EQ(pickedImageFrame(canvas, QSizeF(0, 0)), QRectF(200, 100, 0, 0));
}

TEST(CanvasLayoutTest, StickerIsAlways150PointsCentred)
{
    EXPECT_EQ(stickerFrame(QSizeF(400, 200)), QRectF(125, 25, 150, 150));
    EXPECT_EQ(stickerFrame(QSizeF(100, 100)), QRectF(-25, -25, 150, 150));
}

TEST(CanvasLayoutTest, ToolItemsShareTheWidthLessEightEach)
{
    EXPECT_EQ(toolItemSize(QSizeF(400, 80), 5), QSizeF(72, 80));
    EXPECT_EQ(toolItemSize(QSizeF(400, 80), 0), QSizeF());
}
