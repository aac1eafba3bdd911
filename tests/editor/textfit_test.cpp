#include "editor/editorfonts.h"
#include "editor/textfit.h"
#include "platform/view/label.h"

#include <gtest/gtest.h>

namespace {
TextData settings(const QString& text, qreal size)
{
    TextData data;
    data.text = text;
    data.fontName = QStringLiteral("Inter");
    data.fontSize = size;
    return data;
}

QSizeF measured(const TextData& data, qreal size, qreal width)
{
    const QFont font = EditorFonts::font(data.fontName, size).value();
    return Label::measureText(data.text, font, width);
}
} // namespace

TEST(TextFitTest, ShortWordFitsAtOnceAndGetsOnePointLess)
{
    const TextData data = settings(QStringLiteral("Hello"), 30);
    const QSizeF canvas(400, 300);
    const TextFit::Result result = TextFit::fitNewText(data, canvas);
    EXPECT_DOUBLE_EQ(result.fontSize, 29);
    const QSizeF text = measured(data, 30, canvas.width());
    EXPECT_DOUBLE_EQ(result.frame.width(), text.width() + 20);
    EXPECT_DOUBLE_EQ(result.frame.height(), text.height() + 20);
    EXPECT_DOUBLE_EQ(result.frame.center().x(), 200);
    EXPECT_DOUBLE_EQ(result.frame.center().y(), 150);
}

TEST(TextFitTest, LongTextShrinksUntilItFits)
{
    const TextData data = settings(QStringLiteral("A long title that wraps over many lines of the "
                                                  "canvas and still needs to get smaller"),
        80);
    const QSizeF canvas(200, 100);
    const TextFit::Result result = TextFit::fitNewText(data, canvas);
    const qreal lastMeasured = result.fontSize + 1;
    ASSERT_LT(lastMeasured, 80);
    EXPECT_LE(measured(data, lastMeasured, 200).height(), 100);
    EXPECT_GT(measured(data, lastMeasured + 1, 200).height(), 100); // one point more did not fit
    EXPECT_LE(result.frame.height(), 100);
    EXPECT_LE(result.frame.width(), 200);
}

TEST(TextFitTest, TextThatNeverFitsStopsAtOnePointInsideTheCanvas)
{
    const TextData data = settings(QString(400, QLatin1Char('W')), 30);
    const QSizeF canvas(20, 4);
    const TextFit::Result result = TextFit::fitNewText(data, canvas);
    EXPECT_DOUBLE_EQ(result.fontSize, 1);
    EXPECT_EQ(result.frame, QRectF(0, 0, 20, 4));
}
