#include "platform/fontregistry.h"
#include "support/renamedfont.h"
#include "support/testenvironment.h"

#include <QFile>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {
const QString kDejaVu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

struct InstalledFont
{
    const char* file;
    const char* postScriptName;
    const char* family;
};

// Every file here ships with fonts-dejavu-core.
const InstalledFont kInstalled[] = {
    { "DejaVuSans.ttf", "DejaVuSans", "DejaVu Sans" },
    { "DejaVuSans-Bold.ttf", "DejaVuSans-Bold", "DejaVu Sans" },
    { "DejaVuSansMono.ttf", "DejaVuSansMono", "DejaVu Sans Mono" },
    { "DejaVuSerif-Bold.ttf", "DejaVuSerif-Bold", "DejaVu Serif" },
};

// A copy of DejaVu Sans Mono renamed so that it is a font no machine has installed.
QString writeRenamedFont(const QString& path)
{
    const QByteArray data = renamedFont("Quillory Testing", "QuilloryTestPS");
    QFile target(path);
    if (data.isEmpty() || !target.open(QIODevice::WriteOnly) || target.write(data) != data.size())
        return {};
    return path;
}

} // namespace

TEST(FontRegistryTest, ReadsThePostScriptNamesOfInstalledFonts)
{
    for (const InstalledFont& font : kInstalled) {
        const QString path = kDejaVu + QLatin1String(font.file);
        const auto name = FontRegistry::postScriptNameOfFile(path);
        ASSERT_TRUE(name.has_value()) << font.file;
        EXPECT_EQ(name.value(), QLatin1String(font.postScriptName)) << font.file;
    }
}

TEST(FontRegistryTest, FindsInstalledFontsByPostScriptName)
{
    FontRegistry registry;
    for (const InstalledFont& font : kInstalled) {
        const QString name = QLatin1String(font.postScriptName);
        EXPECT_TRUE(registry.isAvailable(name)) << font.postScriptName;
        EXPECT_TRUE(registry.fontNames(QLatin1String(font.family)).contains(name))
            << font.postScriptName;
        const std::optional<QFont> found = registry.font(name, 12);
        ASSERT_TRUE(found.has_value()) << font.postScriptName;
        EXPECT_EQ(QFontInfo(*found).family(), QLatin1String(font.family));
        EXPECT_EQ(found->pointSizeF(), 12);
    }
    const std::optional<QFont> bold = registry.font(QStringLiteral("DejaVuSans-Bold"), 20);
    ASSERT_TRUE(bold.has_value());
    EXPECT_TRUE(QFontInfo(*bold).bold());
    EXPECT_TRUE(registry.familyNames().contains(QStringLiteral("DejaVu Sans")));
}

TEST(FontRegistryTest, PostScriptNamesAreExact)
{
    FontRegistry registry;
    for (const char* name : { "dejavusans", "DejaVuSans ", "DejaVu Sans", "", "NoSuchFont-Bold" })
        EXPECT_FALSE(registry.isAvailable(QLatin1String(name))) << name;
    EXPECT_FALSE(registry.font(QStringLiteral("dejavusans-bold"), 12).has_value());
}

TEST(FontRegistryTest, RegistersAFontFileCopiedIntoTheDataFolder)
{
    const QString path = writeRenamedFont(testDataFolder() + QStringLiteral("/Renamed.ttf"));
    ASSERT_FALSE(path.isEmpty());
    ASSERT_EQ(
        FontRegistry::postScriptNameOfFile(path).value_or({}), QStringLiteral("QuilloryTestPS"));

    FontRegistry registry;
    EXPECT_FALSE(registry.isAvailable(QStringLiteral("QuilloryTestPS")));
    ASSERT_TRUE(registry.registerFontFile(path).has_value());
    ASSERT_TRUE(registry.registerFontFile(path).has_value()); // a second time changes nothing

    EXPECT_TRUE(registry.isAvailable(QStringLiteral("QuilloryTestPS")));
    EXPECT_EQ(registry.fontNames(QStringLiteral("Quillory Testing")),
        QStringList { QStringLiteral("QuilloryTestPS") });
    EXPECT_EQ(registry.familyNames().count(QStringLiteral("Quillory Testing")), 1);
    const std::optional<QFont> font = registry.font(QStringLiteral("QuilloryTestPS"), 18);
    ASSERT_TRUE(font.has_value());
    EXPECT_EQ(QFontInfo(*font).family(), QStringLiteral("Quillory Testing"));
}

TEST(FontRegistryTest, RefusesFilesThatAreNotFonts)
{
    const QString text = writeTestFile(QStringLiteral("notes.ttf"), "<html>not a font</html>");
    const QString empty = writeTestFile(QStringLiteral("empty.ttf"), {});
    const QString missing = testDataFolder() + QStringLiteral("/missing.ttf");

    EXPECT_EQ(FontRegistry::postScriptNameOfFile(text).error(), FontRegistry::NameError::NotAFont);
    EXPECT_EQ(FontRegistry::postScriptNameOfFile(empty).error(), FontRegistry::NameError::NotAFont);
    EXPECT_EQ(
        FontRegistry::postScriptNameOfFile(missing).error(), FontRegistry::NameError::Unreadable);

    FontRegistry registry;
    const QStringList familiesBefore = registry.familyNames();
    for (const QString& path : { text, empty, missing }) {
        const Status registered = registry.registerFontFile(path);
        ASSERT_FALSE(registered.has_value()) << path.toStdString();
        EXPECT_FALSE(registered.error().isEmpty());
    }
    EXPECT_EQ(registry.familyNames(), familiesBefore);
}
