#include "model/colortext.h"

#include <gtest/gtest.h>

TEST(ColorTextTest, HexStringTruncatesEachChannel)
{
    const struct
    {
        const char* name;
        QColor color;
        std::optional<QString> expected;
    } cases[] = {
        { "orange", QColor::fromRgbF(1, 0.5, 0), "#FF7F00" },
        { "half-transparent red", QColor::fromRgbF(1, 0, 0, 0.5), "#FF0000" },
        { "red 0.999", QColor::fromRgbF(0.999f, 0, 0), "#FE0000" },
        { "8-bit channels", QColor(18, 52, 86), "#123456" },
        { "white", QColor(Qt::white), "#FFFFFF" },
        { "black", QColor(Qt::black), "#000000" },
        { "grey 0.5", QColor::fromRgbF(0.5, 0.5, 0.5), "#7F7F7F" },
        { "light grey text box", QColor(235, 235, 235), "#EBEBEB" },
        { "grey given in HSV", QColor::fromHsvF(0, 0, 0.75f), "#BFBFBF" },
        { "CMYK cyan", QColor::fromCmykF(1, 0, 0, 0), "#00FFFF" },
        { "extended range is kept within a byte", QColor::fromRgbF(1.5f, -0.25f, 0.5f), "#FF007F" },
        { "transparent red keeps its colour", QColor(255, 0, 0, 0), "#FF0000" },
        { "clear", QColor(Qt::transparent), std::nullopt },
        { "no colour", QColor(), std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hexString(c.color), c.expected);
    }
}

TEST(ColorTextTest, ColorFromHexReadsAsMuchHexadecimalAsThereIs)
{
    const struct
    {
        const char* text;
        QColor expected;
    } cases[] = {
        { "#FF7F00", QColor(255, 127, 0) },
        { "  #ebebeb\n", QColor(235, 235, 235) },
        { "##12#34#56", QColor(0x12, 0x34, 0x56) },
        { "0x00FF00", QColor(0, 255, 0) },
        { "FFzz", QColor(0, 0, 255) },
        { "1ABCDEF", QColor(0xAB, 0xCD, 0xEF) },
        { "FFFFFFFFFFFFFFFFFFFF", QColor(255, 255, 255) },
        { "", QColor(0, 0, 0) },
        { "#", QColor(0, 0, 0) },
        { "red", QColor(0, 0, 0) },
        { "-FF", QColor(0, 0, 0) },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QColor color = colorFromHex(QString::fromUtf8(c.text));
        EXPECT_EQ(color, c.expected);
        EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(ColorTextTest, ColourTextRoundTrips)
{
    for (const char* text : { "#000000", "#FFFFFF", "#7F7F7F", "#EBEBEB", "#1F1F29", "#FF7F00" }) {
        SCOPED_TRACE(text);
        EXPECT_EQ(hexString(colorFromHex(QString::fromLatin1(text))), QString::fromLatin1(text));
    }
}
