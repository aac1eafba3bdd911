#include "platform/localizer.h"
#include "platform/userdefaults.h"

#include <gtest/gtest.h>

TEST(LocalizerTest, EveryInterfaceLanguageShipsATable)
{
    const QStringList expected = { QStringLiteral("ar"),
        QStringLiteral("zh-Hans"),
        QStringLiteral("zh-Hant"),
        QStringLiteral("en"),
        QStringLiteral("fr"),
        QStringLiteral("de"),
        QStringLiteral("it"),
        QStringLiteral("ja"),
        QStringLiteral("ko"),
        QStringLiteral("ms"),
        QStringLiteral("pt-PT"),
        QStringLiteral("pt-BR"),
        QStringLiteral("ru"),
        QStringLiteral("es"),
        QStringLiteral("th"),
        QStringLiteral("tr"),
        QStringLiteral("vi") };
    const QStringList bundled = Localizer::bundledLanguages();
    for (const QString& code : expected)
        EXPECT_TRUE(bundled.contains(code)) << code.toStdString();
    EXPECT_EQ(bundled.size(), expected.size());
}

TEST(LocalizerTest, SwitchingLanguageChangesTextsAndIsKept)
{
    Localizer& localizer = Localizer::shared();
    localizer.setCurrentLanguage(QStringLiteral("de"));
    EXPECT_EQ(localizer.currentLanguage(), QStringLiteral("de"));
    EXPECT_EQ(localized(QStringLiteral("templates")), QStringLiteral("Vorlagen"));

    localizer.setCurrentLanguage(QStringLiteral("ja"));
    EXPECT_EQ(localized(QStringLiteral("templates")), QStringLiteral("テンプレート"));

    // A new launch reads the stored choice.
    localizer.resetForTests();
    EXPECT_EQ(localizer.currentLanguage(), QStringLiteral("ja"));
}

TEST(LocalizerTest, KeyWithoutTextShowsTheKey)
{
    Localizer::shared().setCurrentLanguage(QStringLiteral("fr"));
    EXPECT_EQ(localized(QStringLiteral("Travel Thumbnail Cards")),
        QStringLiteral("Travel Thumbnail Cards"));
    EXPECT_EQ(Localizer::string(QStringLiteral("no-such-key"), QStringLiteral("fr")),
        QStringLiteral("no-such-key"));
}

TEST(LocalizerTest, UnknownLanguageFallsBackToKeys)
{
    Localizer::shared().setCurrentLanguage(QStringLiteral("xx"));
    EXPECT_EQ(Localizer::shared().currentLanguage(), QStringLiteral("xx"));
    EXPECT_EQ(localized(QStringLiteral("templates")), QStringLiteral("templates"));
}
