#include "editor/editorfonts.h"
#include "editor/textattributes.h"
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

namespace {
struct ShownWholeCase
{
    const char* name;
    const char* fontName;
    bool isBold;
};

class TextFitShownWholeTest : public ::testing::TestWithParam<ShownWholeCase>
{ };

// The new element's box holds its text in the face the element shows it in, bold included.
TEST_P(TextFitShownWholeTest, TheBoxHoldsTheTextInTheShownFace)
{
    TextData data = settings(QStringLiteral("Hello QA"), 30);
    data.fontName = QString::fromLatin1(GetParam().fontName);
    data.isBold = GetParam().isBold;
    const QSizeF canvas(390, 220);
    const TextFit::Result result = TextFit::fitNewText(data, canvas);
    ASSERT_TRUE(EditorFonts::font(data.fontName, 30).has_value());
    TextData added = data;
    added.fontSize = result.fontSize;
    const QFont shown = TextAttributes::fontFor(added, TextAttributes::FontRule::NewText);
    const QSizeF text = Label::measureText(data.text, shown, canvas.width());
    EXPECT_LE(text.width() + TextFit::kPadding, result.frame.width());
    EXPECT_LE(text.height() + TextFit::kPadding, result.frame.height());
}

INSTANTIATE_TEST_SUITE_P(Faces,
    TextFitShownWholeTest,
    ::testing::Values(ShownWholeCase { "Plain", "Inter", false },
        ShownWholeCase { "BoldWithItsOwnBoldFace", "Inter", true },
        ShownWholeCase { "BoldOfANarrowFaceWithoutOne", "BebasNeue-Regular", true }),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace
