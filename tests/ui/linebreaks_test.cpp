#include "ui/linebreaks.h"

#include <QFont>
#include <QStringList>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {
// The lines Qt's layout makes of `text` at `width` pixels.
QStringList linesOf(const QString& text, int width)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setPixelSize(16);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines << LineBreaks::plain(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

struct PhraseCase
{
    const char* name;
    const char* text;
    int width;
    std::vector<const char*> unbroken; // pieces that must stay on one line
};

void PrintTo(const PhraseCase& row, std::ostream* out)
{
    *out << row.name;
}

class JapaneseLineBreakTest : public ::testing::TestWithParam<PhraseCase>
{ };

TEST_P(JapaneseLineBreakTest, WordsStayWholeAcrossEveryWidth)
{
    const PhraseCase& row = GetParam();
    const QString text = QString::fromUtf8(row.text);
    const QString laidOut = LineBreaks::japanesePhrases(text);
    EXPECT_EQ(LineBreaks::plain(laidOut), text) << "the characters are kept";
    for (int width = row.width; width <= row.width * 3; width += 8) {
        const QStringList lines = linesOf(laidOut, width);
        for (const char* piece : row.unbroken) {
            const QString word = QString::fromUtf8(piece);
            const bool whole = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
                return line.contains(word);
            });
            EXPECT_TRUE(whole) << piece << " at " << width << ": "
                               << lines.join(QLatin1Char('|')).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts,
    JapaneseLineBreakTest,
    ::testing::Values(PhraseCase { "Katakana",
                          "カテゴリ別に並んだ何百もの目を引くカバーデザインから、次の動画にぴったり"
                          "のスタートを見つけましょう。",
                          150,
                          { "カバーデザイン", "スタート", "見つけましょう。" } },
        PhraseCase { "HonorificPrefix",
            "お気に入りのテンプレートを選ぼう",
            140,
            { "テンプレート", "お気に" } },
        PhraseCase { "LatinName", "Quillory はいかがですか？", 136, { "はいかがですか？" } },
        PhraseCase { "Font", "フォントを変更できます。", 100, { "フォント" } }),
    [](const ::testing::TestParamInfo<PhraseCase>& info) { return info.param.name; });

TEST(LineBreaksTest, OnlyJapaneseIsChanged)
{
    const QString german = QStringLiteral("Wähle eine Vorlage, die dir gefällt");
    EXPECT_EQ(LineBreaks::forLanguage(german, QStringLiteral("de")), german);
    const QString chinese = QStringLiteral("选择你喜欢的模板");
    EXPECT_EQ(LineBreaks::forLanguage(chinese, QStringLiteral("zh-Hans")), chinese);
    EXPECT_NE(LineBreaks::forLanguage(QStringLiteral("フォント"), QStringLiteral("ja")),
        QStringLiteral("フォント"));
}

TEST(LineBreaksTest, AVeryLongPhraseCanStillBreak)
{
    const QString katakana(40, QChar(0x30AB)); // カ forty times
    const QStringList lines = linesOf(LineBreaks::japanesePhrases(katakana), 120);
    EXPECT_GT(lines.size(), 1);
    for (const QString& line : lines)
        EXPECT_LE(line.size(), 12);
}
} // namespace
