/*
 * Tests the language list with its codes, names and flags, the layout-direction rules by code, and
 * that every settings text is translated. kLanguages holds the expected table in the enum's list
 * order and is walked index by index against allCases. LayoutDirectionTest resets the shared
 * LayoutDirection before and after each test, because it holds per-proxy attributes and sets the
 * application's direction. The tests contrast applyForLanguage, which forces every proxy, with
 * applyAtLaunch, which keeps tab bars left-to-right and tables unspecified.
 */
#include "platform/localizer.h"
#include "platform/ui/layoutdirection.h"
#include "settings/languages.h"

#include <QGuiApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {
// One expected row per language: its enum value, raw code, English display name and the two-letter
// country whose flag it shows.
struct LanguageRow
{
    Languages language;
    const char* code;
    const char* name;
    const char* country;
};

// Must keep the same order as allCases, since the test below pairs the two by index.
const LanguageRow kLanguages[] = {
    { Languages::arabic, "ar", "Arabic", "SA" },
    { Languages::chineseSimplified, "zh-Hans", "Chinese (Simplified)", "CN" },
    { Languages::chineseTraditional, "zh-Hant", "Chinese (Traditional)", "TW" },
    { Languages::english, "en", "English", "US" },
    { Languages::french, "fr", "French", "FR" },
    { Languages::german, "de", "German", "DE" },
    { Languages::italian, "it", "Italian", "IT" },
    { Languages::japanese, "ja", "Japanese", "JP" },
    { Languages::korean, "ko", "Korean", "KR" },
    { Languages::malay, "ms", "Malay", "MY" },
    { Languages::portuguese, "pt-PT", "Portuguese", "PT" },
    { Languages::portugueseBrazil, "pt-BR", "Portuguese (Brazil)", "BR" },
    { Languages::russian, "ru", "Russian", "RU" },
    { Languages::spanish, "es", "Spanish", "ES" },
    { Languages::thai, "th", "Thai", "TH" },
    { Languages::turkish, "tr", "Turkish", "TR" },
    { Languages::vietnamese, "vi", "Vietnamese", "VN" },
};

TEST(LanguagesTest, SeventeenLanguagesInListOrderWithCodesNamesAndFlags)
{
    const QList<Languages> all = allCases<Languages>();
    ASSERT_EQ(all.size(), 17);
    for (int i = 0; i < all.size(); ++i) {
        const LanguageRow& row = kLanguages[i];
        SCOPED_TRACE(row.code);
        EXPECT_EQ(all.at(i), row.language);
        // rawValue and fromRawValue must round-trip through the code, e.g. portugueseBrazil to
        // pt-BR and back again.
        EXPECT_EQ(rawValue(row.language), QString::fromLatin1(row.code));
        EXPECT_EQ(fromRawValue<Languages>(QString::fromLatin1(row.code)), row.language);
        EXPECT_EQ(displayName(row.language), QString::fromLatin1(row.name));
        EXPECT_EQ(flagCountry(row.language), QString::fromLatin1(row.country));
    }
}

TEST(LanguagesTest, FlagIsThePairOfRegionalIndicators)
{
    // Each flag is the two regional indicator symbols for the country letters; SA gives U+1F1F8
    // then U+1F1E6.
    EXPECT_EQ(flag(Languages::arabic), QStringLiteral("\U0001F1F8\U0001F1E6"));
    EXPECT_EQ(flag(Languages::portugueseBrazil), QStringLiteral("\U0001F1E7\U0001F1F7"));
    // Each indicator lies outside the Basic Multilingual Plane and takes two UTF-16 units, so
    // every flag is 4 QString units long.
    EXPECT_EQ(flag(Languages::english).size(), 4); // two symbols outside the BMP
}

TEST(LanguagesTest, OtherTextsGiveNoLanguage)
{
    // Codes must match exactly: wrong case, a region suffix, a bare pt or zh, a leading space,
    // empty text and codes outside the list all give no value.
    for (const char* text : { "AR", "fa", "he", "ur", "en-US", "pt", "zh", "", " en" })
        EXPECT_FALSE(fromRawValue<Languages>(QString::fromLatin1(text)).has_value()) << text;
}

TEST(LanguagesTest, DirectionAndMirroringByCode)
{
    struct Row
    {
        const char* code;
        bool rightToLeft;
        bool mirrors;
    };
    // fa, he and ur are not in the language list but still count as right-to-left by code, and ur
    // alone of these does not mirror images. Matching is exact, so AR and ar-SA are left-to-right.
    const Row rows[] = {
        { "ar", true, true },
        { "fa", true, true },
        { "he", true, true },
        { "ur", true, false },
        { "en", false, false },
        { "AR", false, false },
        { "ar-SA", false, false },
        { "zh-Hans", false, false },
        { "", false, false },
    };
    for (const Row& row : rows) {
        const QString code = QString::fromLatin1(row.code);
        EXPECT_EQ(LayoutDirection::isRightToLeftLanguage(code), row.rightToLeft) << row.code;
        EXPECT_EQ(LayoutDirection::mirrorsImages(code), row.mirrors) << row.code;
    }
}

class LayoutDirectionTest : public ::testing::Test
{
protected:
    void SetUp() override { LayoutDirection::shared().resetForTests(); }
    void TearDown() override { LayoutDirection::shared().resetForTests(); }

    static void expectAll(SemanticContentAttribute expected)
    {
        // Walks the proxies by index from 0 to kAppearanceProxyCount minus one, so added proxies
        // are checked without being listed here.
        for (int proxy = 0; proxy < kAppearanceProxyCount; ++proxy) {
            EXPECT_EQ(
                LayoutDirection::shared().attribute(static_cast<AppearanceProxy>(proxy)), expected)
                << "proxy " << proxy;
        }
    }
};

TEST_F(LayoutDirectionTest, APickForcesEveryKindOfViewIncludingTabBarsAndTables)
{
    LayoutDirection::shared().applyForLanguage(QStringLiteral("ar"));
    expectAll(SemanticContentAttribute::ForceRightToLeft);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);

    // After the Arabic pick, each other language must put every proxy and the application back to
    // left-to-right, so nothing stays forced from the pick before.
    for (const Languages language : allCases<Languages>()) {
        if (language == Languages::arabic)
            continue;
        LayoutDirection::shared().applyForLanguage(rawValue(language));
        expectAll(SemanticContentAttribute::ForceLeftToRight);
        EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    }
}

TEST_F(LayoutDirectionTest, LaunchKeepsTabBarsLeftToRightAndTablesAtTheirDefault)
{
    for (const char* code : { "ar", "ur", "en" }) {
        // Reset on each pass, so every launch starts from the defaults, not from the previous
        // code.
        LayoutDirection::shared().resetForTests();
        LayoutDirection::shared().applyAtLaunch(QString::fromLatin1(code));
        const bool rightToLeft = LayoutDirection::isRightToLeftLanguage(QString::fromLatin1(code));
        const auto expected = rightToLeft ? SemanticContentAttribute::ForceRightToLeft
                                          : SemanticContentAttribute::ForceLeftToRight;
        for (int index = 0; index < kAppearanceProxyCount; ++index) {
            const auto proxy = static_cast<AppearanceProxy>(index);
            const SemanticContentAttribute attribute = LayoutDirection::shared().attribute(proxy);
            // At launch TabBar and TableView are the exceptions; every other proxy follows the
            // language, so for ur it is right-to-left too.
            if (proxy == AppearanceProxy::TabBar)
                EXPECT_EQ(attribute, SemanticContentAttribute::ForceLeftToRight) << code;
            else if (proxy == AppearanceProxy::TableView)
                EXPECT_EQ(attribute, SemanticContentAttribute::Unspecified) << code;
            else
                EXPECT_EQ(attribute, expected) << code << " proxy " << index;
        }
        EXPECT_EQ(
            QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST_F(LayoutDirectionTest, NewWidgetsTakeTheirKindsDirection)
{
    LayoutDirection::shared().applyAtLaunch(QStringLiteral("ar"));
    QWidget tabBar;
    QWidget table;
    // applyTo gives a new widget its kind's direction: after a right-to-left launch the tab bar
    // stays left-to-right, while the table, left unspecified, takes the interface direction.
    LayoutDirection::shared().applyTo(&tabBar, AppearanceProxy::TabBar);
    LayoutDirection::shared().applyTo(&table, AppearanceProxy::TableView);
    EXPECT_EQ(tabBar.layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(table.layoutDirection(), Qt::RightToLeft) << "follows the interface";

    // A later pick forces the tab bar as well, so a tab bar made after it is right-to-left.
    LayoutDirection::shared().applyForLanguage(QStringLiteral("ar"));
    QWidget pickedTabBar;
    LayoutDirection::shared().applyTo(&pickedTabBar, AppearanceProxy::TabBar);
    EXPECT_EQ(pickedTabBar.layoutDirection(), Qt::RightToLeft);
}

// Every text the settings screens show exists in every interface language.
TEST(LanguageTextsTest, EveryKeyOfTheSettingsScreensIsTranslated)
{
    const QStringList keys = { "language",
        "moreapps",
        "privacypolicy",
        "rateus",
        "support",
        "clearcache",
        "clearcachemsg",
        "clearcachefailedmsg",
        "settings",
        "selectlanguage",
        "next",
        "skip",
        "createthumbnail",
        "title1",
        "title2",
        "title3",
        "detail1",
        "detail2",
        "detail3",
        "worst",
        "poor",
        "average",
        "good",
        "super",
        "ratetitle",
        "ratesubtitle",
        "ratenow" };
    for (const Languages language : allCases<Languages>()) {
        const QString code = rawValue(language);
        for (const QString& key : keys) {
            // A missing translation may come back empty or as the key itself; both count as
            // untranslated.
            const QString text = Localizer::string(key, code);
            EXPECT_FALSE(text.isEmpty() || text == key)
                << code.toStdString() << " " << key.toStdString();
        }
    }
}
} // namespace
