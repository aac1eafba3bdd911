/*
 * Tests that EditorFonts turns a font name into a QFont, trying a table of names that are each
 * expected to give a family, weight and point size, or no font at all. Further tests check that
 * nameOf leads back to the same face and that a font registered after a failed lookup is found
 * afterwards. The TextAttributes tests cover how each FontRule chooses a bold fallback and which
 * colour a text box shows.
 */
#include "editor/editorfonts.h"
#include "editor/textattributes.h"
#include "services/fontmanager.h"
#include "support/renamedfont.h"

#include <QFontInfo>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>
#include <ostream>

// One table row: the test-name suffix, the name to look up, the family expected (empty when the
// lookup must fail) and the weight expected.
struct FontCase
{
    const char* name;
    const char* fontName;
    const char* family; // empty: no font
    int weight;
};

// A failing row prints as its name.
void PrintTo(const FontCase& c, std::ostream* out)
{
    *out << c.name;
}

class EditorFontsTest : public ::testing::TestWithParam<FontCase>
{ };

TEST_P(EditorFontsTest, NameFindsItsFace)
{
    const FontCase& c = GetParam();
    const std::optional<QFont> font = EditorFonts::font(QString::fromUtf8(c.fontName), 20);
    // An empty family, tested by its first character, means the lookup must return nothing.
    if (!*c.family) {
        EXPECT_FALSE(font.has_value());
        return;
    }
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(font->family(), QString::fromUtf8(c.family));
    EXPECT_EQ(font->weight(), c.weight);
    // The requested size of 20 comes back as the point size.
    EXPECT_DOUBLE_EQ(font->pointSizeF(), 20);
}

// Each row's name becomes its test name, so names must be unique identifiers. A hyphen splits the
// family from the style, and "OpenSans" still finds "Open Sans". The three phone-font names map to
// Inter, with the weight taken from the style. An unknown family, an unknown style and an empty
// name each give no font.
INSTANTIATE_TEST_SUITE_P(Names,
    EditorFontsTest,
    ::testing::Values(FontCase { "PostScriptName", "OpenSans-Bold", "Open Sans", QFont::Bold },
        FontCase { "FamilyAlone", "Inter", "Inter", QFont::Normal },
        FontCase { "FamilyWithoutBlanks", "OpenSans", "Open Sans", QFont::Normal },
        FontCase { "FamilyAndStyle", "Inter-SemiBold", "Inter", QFont::DemiBold },
        FontCase { "PhoneFontByWeight", "Avenir-Heavy", "Inter", QFont::ExtraBold },
        FontCase { "PhoneFontPlain", "Helvetica", "Inter", QFont::Normal },
        FontCase { "PhoneFontBold", "Helvetica-Bold", "Inter", QFont::Bold },
        FontCase { "UnknownFamily", "NoSuchFamily-Bold", "", 0 },
        FontCase { "UnknownStyle", "OpenSans-NoSuchStyle", "", 0 },
        FontCase { "Empty", "", "", 0 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EditorFontsNamesTest, NameOfAFontFindsItAgain)
{
    // Avenir-Heavy comes back as Inter, so nameOf only has to lead back to the same family and
    // weight, not to the name first given.
    for (const char* name : { "OpenSans-Bold", "Inter", "Avenir-Heavy" }) {
        const QFont font = EditorFonts::font(QString::fromUtf8(name), 12).value();
        const std::optional<QFont> again = EditorFonts::font(EditorFonts::nameOf(font), 12);
        ASSERT_TRUE(again.has_value()) << name;
        EXPECT_EQ(again->family(), font.family()) << name;
        EXPECT_EQ(again->weight(), font.weight()) << name;
    }
}

// A template opened while its font's download failed, and again once the font is there.
TEST(EditorFontsNamesTest, AFontRegisteredAfterAFailedLookUpIsFound)
{
    const QString name = QStringLiteral("QuilloryLate01");
    // The name must not resolve yet; this first miss is the failed lookup that the later call must
    // not repeat.
    ASSERT_FALSE(EditorFonts::font(name, 20).has_value());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("QuilloryLate01.ttf")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file carries the family "Quillory Late 01", which the lookup has to reach through the
    // blank-less name.
    file.write(renamedFont("Quillory Late 01", name.toLatin1()));
    file.close();
    ASSERT_TRUE(FontManager::shared().registerFont(QUrl::fromLocalFile(file.fileName())));

    const std::optional<QFont> font = EditorFonts::font(name, 20);
    ASSERT_TRUE(font.has_value());
    // QFontInfo reports the family that was actually matched, not merely the one requested.
    EXPECT_EQ(QFontInfo(*font).family(), QStringLiteral("Quillory Late 01"));
}

// A bold text whose family has no "-Bold" face: the bold system font when new, the family
// made bold when edited or restored.
TEST(TextAttributesTest, BoldFallbackDependsOnTheRule)
{
    TextData settings;
    settings.fontName = QStringLiteral("OpenSans-Light");
    settings.fontSize = 20;
    settings.isBold = true;
    using TextAttributes::FontRule;
    // OpenSans-Light is asked for in bold: a new text takes the bold system font, while an edited
    // or restored one keeps Open Sans made bold.
    const QFont added = TextAttributes::fontFor(settings, FontRule::NewText);
    EXPECT_EQ(added.family(), EditorFonts::systemFont(20, true).family());
    EXPECT_TRUE(EditorFonts::isBold(added));
    const QFont restored = TextAttributes::fontFor(settings, FontRule::EditOrRestore);
    EXPECT_EQ(restored.family(), QStringLiteral("Open Sans"));
    EXPECT_TRUE(EditorFonts::isBold(restored));

    settings.fontName = QStringLiteral("Inter");
    // A family that has a bold face stays itself in bold, even for new text.
    const QFont interBold = TextAttributes::fontFor(settings, FontRule::NewText);
    EXPECT_EQ(interBold.family(), QStringLiteral("Inter"));
    EXPECT_EQ(interBold.weight(), QFont::Bold);
    // An unknown name with bold off falls back to the plain system font at the same size.
    settings.fontName = QStringLiteral("NoSuchFont");
    settings.isBold = false;
    EXPECT_EQ(TextAttributes::fontFor(settings, FontRule::EditOrRestore).family(),
        EditorFonts::systemFont(20).family());
}

TEST(TextAttributesTest, ClearBoxShowsLightGreyOnlyWhileTheBoxIsOn)
{
    TextData settings;
    settings.isBackground = true;
    settings.backgroundColor = Qt::transparent;
    // A clear background shows light grey while the box is on; a real colour shows as itself.
    EXPECT_EQ(TextAttributes::boxColor(settings), QColor(170, 170, 170));
    settings.backgroundColor = Qt::red;
    EXPECT_EQ(TextAttributes::boxColor(settings), QColor(Qt::red));
    settings.isBackground = false;
    // With the box off, the colour is fully transparent, whatever background colour is set.
    EXPECT_EQ(TextAttributes::boxColor(settings).alpha(), 0);
}
